/*
 * Declares the presenter that draws quarters on request: it subscribes to nothing itself, so its
 * owner calls the refresh methods when the model changes. RefreshQuarters visits the placeholders
 * and passes each definition to RefreshQuarter. The overrides give the base class the city map's
 * slots, positions and decorations.
 */
#pragma once

#include "game/features/quarter/view/BaseQuarterPresenter.h"
#include "game/world/layout/CityGroupPlaceholders.h"

namespace Zavrinto::Game {

class CityGroupPositionsRegistry;

/// Draws the quarters of the city map, as children of its own object.
class CityQuarterPresenter final : public BaseQuarterPresenter {
public:
    /// Draws nothing until the quarter before it is built.
    void RefreshQuarter(const QuarterDefinition& definition);
    void RefreshQuarters(const QuarterDefinition* ignoreQuarter = nullptr);
    /// Made on first use.
    QuarterView& GetQuarterView(const QuarterDefinition& definition);
    // Loads the empty plot, and drops it if the view has a value object by the time it arrives.
    void CreateQuarterGraphicForView(QuarterView& view, const Engine::AssetReference& reference);
    // Pass null for a quarter that is not built, which shows its terrain.
    void UpdateTerrain(const QuarterVO* quarter, const QuarterDefinition& definition);
    // Acts on the parent object of the views, so they stay cached and need no redraw when shown
    // again.
    void SetVisible(bool visible) { Object().SetActive(visible); }
    const std::vector<Engine::Handle<QuarterPlaceholder>>& GetQuarterPlaceholders() const;

    bool HasBuildingSlot(const QuarterVO& quarter, BuildingSlotEnum slot) const override;
    Engine::Vector3 GetBuildingSlotPosition(const QuarterDefinition& quarter, BuildingSlotEnum slot,
                                            CityGroupCell::Orientation orientation) const override;
    Engine::Vector3 GetQuarterCenterPosition(const QuarterDefinition& quarter) const override;
    bool HasQuarterViewData(const QuarterDefinition& quarter) const override;
    const CityGroupViewConfiguration* GetQuarterViewConfiguration(const QuarterDefinition& quarter) const override;
    BuildingView* GetBuildingView(const QuarterDefinition& quarter, BuildingSlotEnum slot) const override;

private:
    std::span<const DecorationEntry> GetDecorations(const QuarterDefinition& quarter) const override;
    Engine::Vector3 GetDecorationPosition(const DecorationEntry& entry,
                                          const QuarterDefinition& quarter) const override;
    // The quarter must not be null.
    void DrawOwnedQuarter(QuarterView& view, const QuarterPtr& quarter, const CityGroupViewConfiguration& layout);

    Engine::Inject<CityGroupPositionsRegistry> _cityGroupPositionsRegistry;
    // Filled by GetQuarterView, with one view per definition ID.
    Engine::OrderedMap<std::string, Engine::Handle<QuarterView>> _quarterViews;
};

} // namespace Zavrinto::Game
