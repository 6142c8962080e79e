#pragma once

#include "engine/core/OrderedMap.h"
#include "game/design/DesignFwd.h"

#include <optional>
#include <ranges>

namespace Zavrinto::Game {

/// The cool-down left on one ad.
struct AdTimer {
    double TimeLeft = 0;
};

using AdTimers = Engine::OrderedMap<const AdDefinition*, AdTimer>;
/// The ads with a timer, in the order their timers started. It follows the timers as they start and end, so a timer
/// may be set while walking it, but not started or removed.
using AdsOnTimer = std::ranges::keys_view<std::ranges::ref_view<const AdTimers>>;

/// The cool-down of each ad in seconds, and what the ad library is doing.
class IAdsOfferTimerModel {
public:
    virtual ~IAdsOfferTimerModel() = default;

    /// The ad has no timer, or one that has run out.
    virtual bool IsAdTimerReady(const AdDefinition& ad) const = 0;
    virtual void SetAdTimerTime(const AdDefinition& ad, double time) = 0;
    /// Publishes AdIntervalTimerFinished for each.
    virtual void RemoveFinishedTimers() = 0;
    virtual AdsOnTimer GetAdDefinitionsOnTimer() const = 0;
    virtual std::optional<double> GetAdTimerTime(const AdDefinition& ad) const = 0;
    virtual bool IsAdPlaying() const = 0;
    /// Whether the ad library has a video ready.
    virtual bool IsAdLoaded() const = 0;
};

} // namespace Zavrinto::Game
