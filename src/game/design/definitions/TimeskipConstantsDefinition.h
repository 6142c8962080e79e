#pragma once

#include "engine/time/DateTime.h"
#include "game/design/GameDefinition.h"

#include <optional>

namespace Zavrinto::Game {

/// One term of the time-skip price: (Factor × (seconds - TimeOffset))^Exponent.
struct TimeskipConstantsDefinitionRangeDefinition {
    /// The term counts only when at least this much time remains. It does not shift the time; TimeOffset does.
    Engine::TimeSpan StartTime;
    /// The most time that the term counts.
    std::optional<Engine::TimeSpan> MaxTime;
    Engine::TimeSpan TimeOffset;
    double Factor = 0;
    double Exponent = 0;
};

/// Prices finishing a process at once.
struct TimeskipConstantsDefinition : GameDefinition {
    /// The currency of the price.
    const ResourceDefinition* Resource = nullptr;
    std::vector<TimeskipConstantsDefinitionRangeDefinition> Ranges;
    double TotalFactor = 0;
};

} // namespace Zavrinto::Game
