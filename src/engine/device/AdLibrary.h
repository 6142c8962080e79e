#pragma once

#include "engine/core/Handle.h"
#include "engine/device/AdAgent.h"
#include "engine/device/CallRecord.h"

#include <set>

namespace Engine {

class AdPlaceholder;

/// Stands in for the ad-mediation library: in place of a video it covers the screen with a short countdown. Events come
/// at the start of a frame, never inside a call, and a reward comes before the close. A Global.
class AdLibrary final : public Owner, public IAdAgent, public CallRecord {
public:
    /// What the next videos will do. Tests and tools may change it at any time.
    struct Script {
        bool Available = true;
        std::set<std::string> CappedPlacements;
        /// The viewer leaves at once, and gets no reward.
        bool Skipped = false;
        /// In real time.
        double VideoSeconds = 3;
    };

    AdLibrary();

    AdEvents& Events() override { return _events; }
    void ValidateIntegration() override { Record("ValidateIntegration"); }
    void SetMetaData(const std::string& key, const std::string& value) override;
    void SetConsent(bool consent) override;
    void ShouldTrackNetworkState(bool track) override;
    void Init(const std::string& appKey) override;
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause" : "Resume"); }
    bool IsRewardedVideoAvailable() const override { return _initialized && Next.Available; }
    bool IsRewardedVideoPlacementCapped(const std::string& placementName) const override;
    void ShowRewardedVideo(const std::string& placementName) override;

    bool IsShowing() const { return _showing.has_value(); }

    Script Next;

private:
    struct Showing {
        AdPlacement Placement;
        double SecondsLeft = 0;
        bool Skipped = false;
        bool Opened = false;
    };

    void Update();
    void ReportAvailability();
    void Open();
    void Play();
    void Close();

    AdEvents& _events;
    bool _initialized = false;
    std::optional<bool> _reportedAvailability;
    std::optional<AdError> _pendingError;
    std::optional<Showing> _showing;
    Handle<AdPlaceholder> _placeholder;
};

} // namespace Engine
