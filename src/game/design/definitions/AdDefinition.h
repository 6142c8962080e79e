#pragma once

#include "game/design/GameDefinition.h"

#include <cstdint>

namespace Zavrinto::Game {

/// A reward offered for watching a video. All durations are in seconds.
struct AdDefinition : GameDefinition {
    /// What it pays; null for a boost.
    const ResourceDefinition* Resource = nullptr;
    /// The ad library's name for it, by which the library's events find it again.
    std::string Placement;
    std::string InstanceId;
    AdsValueMode ValueMode{};
    /// A fixed amount, a multiplier or the factor of a boost, as the mode says.
    double Value = 0;
    /// What one video adds to a boost, and the most that may remain of it.
    std::int64_t Duration = 0;
    std::int64_t MaxTotalDuration = 0;
    /// The cool-downs after a reward and after a refusal; none when 0 or less.
    std::int64_t Interval = 0;
    std::int64_t RejectedInterval = 0;

    std::string ToString() const override { return GameDefinition::ToString() + ", Placement: " + Placement; }
};

} // namespace Zavrinto::Game
