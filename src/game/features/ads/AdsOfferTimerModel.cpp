/*
 * Keeps the time left for each ad on cool-down and whether a video is loaded. An ad without an
 * entry counts as ready.
 */
#include "game/features/ads/AdsOfferTimerModel.h"

#include "engine/runtime/Runtime.h"
#include "game/features/ads/AdsMessages.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

/// The ad library keeps its video across a reload, so this is a Global.
struct VideoAvailability {
    bool IsAdLoaded = false;
};

} // namespace

void AdsOfferTimerModel::RemoveFinishedTimers()
{
    // Finished ads are collected first because erasing inside the loop would disturb the
    // iteration. Each is erased before its message goes out, so a subscriber sees no timer and may
    // start a new one.
    std::vector<const AdDefinition*> finished;
    for (const auto& [ad, timer] : _timers) {
        if (timer.TimeLeft <= 0)
            finished.push_back(ad);
    }
    for (const AdDefinition* ad : finished) {
        _timers.erase(ad);
        _messageHubService.Publish(AdsMessages::AdIntervalTimerFinished{.AdDefinition = ad});
    }
}

std::optional<double> AdsOfferTimerModel::GetAdTimerTime(const AdDefinition& ad) const
{
    const AdTimer* timer = _timers.TryGet(&ad);
    return timer ? std::optional(timer->TimeLeft) : std::nullopt;
}

bool AdsOfferTimerModel::IsAdLoaded() const
{
    return Global<VideoAvailability>().IsAdLoaded;
}

void AdsOfferTimerModel::SetAdLoaded(bool loaded)
{
    // The library may report the same state repeatedly; only a change is published.
    if (loaded == IsAdLoaded())
        return;
    Global<VideoAvailability>().IsAdLoaded = loaded;
    _messageHubService.Publish(AdsMessages::AdLoadingStatusChangedMessage{});
}

} // namespace Zavrinto::Game
