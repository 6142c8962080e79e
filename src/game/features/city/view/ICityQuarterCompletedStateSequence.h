#pragma once

#include "engine/routines/Routine.h"
#include "game/features/FeaturesFwd.h"

namespace Zavrinto::Game {

/// One part of the show that the city puts on for a completed quarter. The parts run side by side.
class ICityQuarterCompletedStateSequence {
public:
    virtual ~ICityQuarterCompletedStateSequence() = default;

    virtual Engine::Routine PlaySequence(QuarterPtr quarter) = 0;
};

} // namespace Zavrinto::Game
