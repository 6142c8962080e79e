#pragma once

#include "engine/time/DateTime.h"
#include "game/features/FeaturesFwd.h"

namespace Zavrinto::Game {

class IQuarterService {
public:
    virtual ~IQuarterService() = default;

    /// These store the quarter, unless one is held and the saved state is newer, and announce it.
    virtual void HandleBuildQuarterResponse(const QuarterPtr& quarter) = 0;
    virtual void HandleUpdateQuarterResponse(const QuarterPtr& quarter) = 0;
    virtual void HandlePrestigeQuarterResponse(const QuarterPtr& quarter) = 0;
    /// Null, or a quarter that is not built, deselects.
    virtual void SelectQuarter(const QuarterDefinition* definition) = 0;
    virtual void CompleteQuarter(QuarterPtr quarter, Engine::DateTime currentTime) = 0;
    virtual void GrantQuarterCompletionReward(const QuarterPtr& quarter) = 0;
    virtual void DeselectQuarter() = 0;
};

} // namespace Zavrinto::Game
