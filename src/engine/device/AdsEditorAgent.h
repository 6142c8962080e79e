#pragma once

#include "engine/device/AdAgent.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

/// The agent in the editor, which claims to have a video and never does anything. A Global.
class AdsEditorAgent final : public IAdAgent {
public:
    AdEvents& Events() override { return Global<AdEvents>(); }
    void ValidateIntegration() override {}
    void SetMetaData(const std::string&, const std::string&) override {}
    void SetConsent(bool) override {}
    void ShouldTrackNetworkState(bool) override {}
    void Init(const std::string&) override {}
    void OnApplicationPause(bool) override {}
    bool IsRewardedVideoAvailable() const override { return true; }
    bool IsRewardedVideoPlacementCapped(const std::string&) const override { return false; }
    void ShowRewardedVideo(const std::string&) override {}
};

} // namespace Engine
