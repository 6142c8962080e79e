#pragma once

#include "engine/time/DateTime.h"
#include "game/features/FeaturesFwd.h"
#include "game/features/resources/ResourceChangesVO.h"

namespace Zavrinto::Game {

class ICityProductionService {
public:
    virtual ~ICityProductionService() = default;

    /// Pays the quarter's city income and starts the next period.
    virtual ResourceChangesVO CollectProduction(const QuarterPtr& quarter, Engine::DateTime timeStamp) = 0;
};

} // namespace Zavrinto::Game
