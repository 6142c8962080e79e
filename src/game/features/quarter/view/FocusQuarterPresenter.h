/*
 * Ties one layout, one view and one remembered building together for the quarter in focus. The
 * public lookups answer from the layout and the view, the message handlers keep the view current,
 * and the enable and disable hooks add and remove the handlers. Init has to come before the rest,
 * as refreshing needs the layout and the lookups need the view it creates.
 */
#pragma once

#include "game/features/building/BuildingMessages.h"
#include "game/features/city/CityMessages.h"
#include "game/features/idle/IdleMessages.h"
#include "game/features/managers/ManagerMessages.h"
#include "game/features/quarter/QuarterMessages.h"
#include "game/features/quarter/view/BaseQuarterPresenter.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

class CityGroupScenePositions;

/// Draws the selected quarter in the quarter scene, and keeps it in step with the model from Init on.
class FocusQuarterPresenter final : public BaseQuarterPresenter {
public:
    /// Once, after the view factories are initialised.
    void Init(const CityGroupViewConfiguration& cityGroupViewConfiguration, const QuarterPtr& quarter);
    // Needs the layout from Init and a quarter that isn't null. Can be repeated: it updates the
    // view's quarter and adds what is missing.
    void RefreshQuarter(const QuarterPtr& quarter);

    bool HasBuildingSlot(const QuarterVO& quarter, BuildingSlotEnum slot) const override;
    Engine::Vector3 GetBuildingSlotPosition(const QuarterDefinition& quarter, BuildingSlotEnum slot,
                                            CityGroupCell::Orientation orientation) const override;
    Engine::Vector3 GetQuarterCenterPosition(const QuarterDefinition& quarter) const override;
    bool HasQuarterViewData(const QuarterDefinition& quarter) const override;
    const CityGroupViewConfiguration* GetQuarterViewConfiguration(const QuarterDefinition& quarter) const override;
    BuildingView* GetBuildingView(const QuarterDefinition& quarter, BuildingSlotEnum slot) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Ignores the quarter and gives the decorations of the one layout held.
    std::span<const DecorationEntry> GetDecorations(const QuarterDefinition& quarter) const override;
    Engine::Vector3 GetDecorationPosition(const DecorationEntry& entry,
                                          const QuarterDefinition& quarter) const override;

    // Run by Init, and by OnEnable once a layout is set, so that enabling the component again
    // brings its handlers back.
    void Subscribe();
    void OnQuarterUpdatedMessage(const QuarterMessages::QuarterUpdatedMessage& message);
    void OnCityUpdatedMessage(const CityMessages::CityUpdatedMessage& message);
    void OnOpenBuildingInfoMessage(const BuildingInteractionMessages::OpenBuildingInfoMessage& message);
    void OnManagerUnlocked(const ManagerMessages::ManagerUnlockedMessage& message);
    void OnProductionAutomated(const IdleMessages::ProductionAutomatedMessage& message);
    void OnUiClosed(const Core::IUiDefinition& view, const Core::UiLayerDefinition& layer);

    Engine::Inject<CityGroupScenePositions> _cityGroupScenePositions;
    Engine::Inject<Core::IUiService> _uiService;
    /// Null until Init.
    const CityGroupViewConfiguration* _cityGroupViewConfig = nullptr;
    // Empty until the first RefreshQuarter; until then HasQuarterViewData answers false for every
    // quarter.
    Engine::Handle<QuarterView> _quarterView;
    /// The one whose info was last asked for, until that dialog closes.
    Engine::Handle<BuildingView> _selectedBuildingView;
};

} // namespace Zavrinto::Game
