#pragma once

#include "engine/core/Signal.h"

#include <optional>
#include <string>

namespace Engine {

/// The place in the game that a video was shown for.
struct AdPlacement {
    std::string PlacementName;

    std::string ToString() const { return PlacementName; }
};

struct AdError {
    int Code = 0;
    std::string Description;

    std::string ToString() const { return std::to_string(Code) + " : " + Description; }
};

/// What the ad library reports about rewarded videos, always on the main thread. A Global.
struct AdEvents {
    Signal<const AdPlacement&> Clicked;
    Signal<const AdError&> ShowFailed;
    Signal<const AdPlacement&> Rewarded;
    Signal<> Closed;
    Signal<> Opened;
    Signal<bool> AvailabilityChanged;
    Signal<> Started;
    Signal<> Ended;
};

/// The ad-mediation library, as far as rewarded videos need it.
class IAdAgent {
public:
    virtual ~IAdAgent() = default;

    virtual AdEvents& Events() = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void ShouldTrackNetworkState(bool track) = 0;
    virtual void Init(const std::string& appKey) = 0;
    virtual void OnApplicationPause(bool paused) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual bool IsRewardedVideoPlacementCapped(const std::string& placementName) const = 0;
    virtual void ShowRewardedVideo(const std::string& placementName) = 0;
};

/// The agent of the present platform.
IAdAgent& AdAgent();

} // namespace Engine
