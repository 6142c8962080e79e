#pragma once

#include "game/features/building/view/BuildingView.h"
#include "game/features/city/view/BaseCityGroupPresenter.h"
#include "game/features/quarter/view/IQuarterViewDataProvider.h"
#include "game/features/quarter/view/QuarterView.h"
#include "game/world/layout/CityGroupViewConfiguration.h"
#include <span>

namespace Zavrinto::Game {

class BuildingViewFactory;
class DecorationViewFactory;
class QuarterViewFactory;

/// The steps that fill a QuarterView. Each adds only what is missing, and does nothing for a quarter that the player
/// doesn't own. Sites, decorations and the buildings' graphics arrive in later frames.
class BaseQuarterPresenter : public BaseCityGroupPresenter, public IQuarterViewDataProvider {
public:
    static BuildingView::CharacterAnimationStatus GetBuildingCharacterAnimationStatus(const BuildingVO& building,
                                                                                      const ManagerDefinition* manager);
    /// For an empty slot, what stood there at the previous prestige level; null when nothing did.
    static const BuildingDefinition* GetBuildingDefinitionToShow(const QuarterVO& quarter, const BuildingVO* building,
                                                                 BuildingSlotEnum slot);
    static void RefreshCharacterAnimations(const QuarterVO& quarter, const BuildingVO* building,
                                           BuildingView* buildingView, BuildingSlotEnum slot);

    void RefreshBuildings(QuarterView& view, const CityGroupViewConfiguration& viewConfiguration);
    void RefreshConstructionSites(QuarterView& view, const CityGroupViewConfiguration& viewConfiguration);
    void RefreshDecorations(QuarterView& view, CityGroupMode mode);

protected:
    virtual std::span<const DecorationEntry> GetDecorations(const QuarterDefinition& quarter) const = 0;
    /// From the quarter's corner.
    virtual Engine::Vector3 GetDecorationPosition(const DecorationEntry& entry,
                                                  const QuarterDefinition& quarter) const = 0;

    Engine::Inject<QuarterViewFactory> quarterViewFactory;

private:
    /// Without a building, it makes the grey placeholder.
    void CreateBuildingView(QuarterView& view, const CityGroupViewConfiguration& viewConfiguration,
                            const BuildingVO* building, BuildingSlotEnum slot);
    const EntityEntry* CreateBuildingGroundPlane(QuarterView& view, const CityGroupViewConfiguration& viewConfiguration,
                                                 Engine::Vector3 centerPosition, BuildingSlotEnum slot);

    Engine::Inject<DecorationViewFactory> _decorationViewFactory;
    Engine::Inject<BuildingViewFactory> _buildingViewFactory;
};

} // namespace Zavrinto::Game
