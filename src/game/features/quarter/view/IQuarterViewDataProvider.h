#pragma once

#include "game/design/DesignFwd.h"
#include "game/features/FeaturesFwd.h"
#include "game/world/layout/CityGroupCell.h"

namespace Zavrinto::Game {

class BuildingView;
struct CityGroupViewConfiguration;

/// Where the quarters of the loaded scene are in the world. For any other quarter it answers false, null or the origin.
class IQuarterViewDataProvider {
public:
    virtual ~IQuarterViewDataProvider() = default;

    virtual bool HasBuildingSlot(const QuarterVO& quarter, BuildingSlotEnum slot) const = 0;
    virtual Engine::Vector3 GetBuildingSlotPosition(const QuarterDefinition& quarter, BuildingSlotEnum slot,
                                                    CityGroupCell::Orientation orientation) const = 0;
    virtual Engine::Vector3 GetQuarterCenterPosition(const QuarterDefinition& quarter) const = 0;
    virtual bool HasQuarterViewData(const QuarterDefinition& quarter) const = 0;
    virtual const CityGroupViewConfiguration* GetQuarterViewConfiguration(const QuarterDefinition& quarter) const = 0;
    virtual BuildingView* GetBuildingView(const QuarterDefinition& quarter, BuildingSlotEnum slot) const = 0;
};

} // namespace Zavrinto::Game
