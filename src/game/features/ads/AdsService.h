#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/device/AdAgent.h"
#include "game/features/ads/AdsMessages.h"
#include "game/features/ads/IAdsService.h"
#include "modules/application/EngineApplicationStateMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

class ActionLocator;
class AdsOfferTimerModel;
class CrashReportHandler;
struct DotEnvConfig;

/// Starts the ad library, turns its events into rewards and AdsMessages, and runs the cool-downs. Whatever the library
/// does unexpectedly only goes to the crash reports. The main context owns it.
class AdsService final : public Engine::Owner,
                         public IAdsService,
                         public Engine::IInitializable,
                         public Engine::ITickable,
                         public Engine::IDisposable {
public:
    AdsService(Core::IMessageHubService& messageHubService, AdsOfferTimerModel& adsOfferTimerModel,
               ActionLocator& actionLocator, CrashReportHandler& crashReportHandler, const DotEnvConfig& config);

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    void HandleRewardedVideoClosed(const AdDefinition& ad) override;
    void HandleRewardedVideoAdWatched(const AdDefinition& ad, bool adMissing) override;

private:
    void ListenToLibrary();
    void InitializeLibrary();
    /// Reports a placement that no ad has, and gives null.
    const AdDefinition* GetConfig(const std::string& placementName);
    void StartInterval(const AdDefinition& ad);
    void StartRejectedInterval(const AdDefinition& ad);

    void OnPause(const Modules::EngineApplicationStateMessages::OnPauseMessage& message);
    void OnGameDefinitionsUpdated();
    void OnAdRejected(const AdsMessages::AdRejectedMessage& message);

    void OnVideoClicked(const Engine::AdPlacement& placement);
    void OnVideoShowFailed(const Engine::AdError& error);
    void OnVideoRewarded(const Engine::AdPlacement& placement);
    void OnVideoClosed();
    void OnVideoOpened();
    void OnVideoAvailabilityChanged(bool available);

    Core::IMessageHubService& _messageHubService;
    AdsOfferTimerModel& _adsOfferTimerModel;
    ActionLocator& _actionLocator;
    CrashReportHandler& _crashReportHandler;
    const DotEnvConfig& _config;
    Engine::IAdAgent& _agent;
};

} // namespace Zavrinto::Game
