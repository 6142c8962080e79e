#pragma once

#include "game/design/DesignFwd.h"

#include <optional>
#include <vector>

namespace Zavrinto::Game {

/// The cool-down of each ad in seconds, and what the ad library is doing.
class IAdsOfferTimerModel {
public:
    virtual ~IAdsOfferTimerModel() = default;

    /// The ad has no timer, or one that has run out.
    virtual bool IsAdTimerReady(const AdDefinition& ad) const = 0;
    virtual void SetAdTimerTime(const AdDefinition& ad, double time) = 0;
    /// Publishes AdIntervalTimerFinished for each.
    virtual void RemoveFinishedTimers() = 0;
    virtual std::vector<const AdDefinition*> GetAdDefinitionsOnTimer() const = 0;
    virtual std::optional<double> GetAdTimerTime(const AdDefinition& ad) const = 0;
    virtual bool IsAdPlaying() const = 0;
    /// Whether the ad library has a video ready.
    virtual bool IsAdLoaded() const = 0;
};

} // namespace Zavrinto::Game
