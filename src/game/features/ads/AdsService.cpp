/*
 * Connects the ad library to the game. Initialize subscribes to messages and library events and
 * starts the library; from then on, library callbacks find the ad by its placement and pass it to
 * the two Handle methods, which run the reward action, publish AdsMessages and start cool-downs.
 * Tick counts the cool-downs down in AdsOfferTimerModel. Dispose takes every handler off again.
 */
#include "game/features/ads/AdsService.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/device/Platform.h"
#include "engine/time/Time.h"
#include "game/design/GameDefinitionMessages.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/AdDefinition.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/ads/AdsOfferTimerModel.h"
#include "game/features/ads/RewardVideoAdAction.h"
#include "game/integration/crash_report/CrashReportHandler.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/shell/DPL.h"
#include "game/shell/config/DotEnvConfig.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Game {

using namespace Engine;

// Only stores references and fetches the agent; nothing is subscribed or started before
// Initialize.
AdsService::AdsService(Core::IMessageHubService& messageHubService, AdsOfferTimerModel& adsOfferTimerModel,
                       ActionLocator& actionLocator, CrashReportHandler& crashReportHandler, const DotEnvConfig& config)
    : _messageHubService(messageHubService),
      _adsOfferTimerModel(adsOfferTimerModel),
      _actionLocator(actionLocator),
      _crashReportHandler(crashReportHandler),
      _config(config),
      _agent(AdAgent())
{}

// The library handlers are added before the library starts, so events raised during its start are
// not missed.
void AdsService::Initialize()
{
    _messageHubService.Subscribe(this, &AdsService::OnPause);
    ListenToLibrary();
    InitializeLibrary();
    _messageHubService.Subscribe<GameDefinitionMessages::GameDefinitionUpdated>(this,
                                                                                &AdsService::OnGameDefinitionsUpdated);
    _messageHubService.Subscribe(this, &AdsService::OnAdRejected);
}

void AdsService::Tick()
{
    // Each ad in the view already has a timer, so the lookup holds a value and the write adds no
    // entry during the loop. A timer at 0.01 after a frame of 0.016 stands at -0.006 and is
    // removed in this same tick.
    for (const AdDefinition* ad : _adsOfferTimerModel.GetAdDefinitionsOnTimer())
        _adsOfferTimerModel.SetAdTimerTime(*ad, *_adsOfferTimerModel.GetAdTimerTime(*ad) - Time::DeltaTime());
    _adsOfferTimerModel.RemoveFinishedTimers();
}

void AdsService::Dispose()
{
    _crashReportHandler.LogMessage("Disposing AdService");
    _messageHubService.UnsubscribeAll(this);

    // The agent is not owned by this service, so a handler left on it could be called after the
    // service is gone. This list must match the one in ListenToLibrary.
    AdEvents& events = _agent.Events();
    events.Clicked.RemoveAll(this);
    events.ShowFailed.RemoveAll(this);
    events.Rewarded.RemoveAll(this);
    events.Closed.RemoveAll(this);
    events.Opened.RemoveAll(this);
    events.AvailabilityChanged.RemoveAll(this);
}

// AdCurrentlyPlaying is cleared before the message, so subscribers that ask IsAdPlaying already
// get false.
void AdsService::HandleRewardedVideoClosed(const AdDefinition& ad)
{
    _adsOfferTimerModel.AdCurrentlyPlaying = nullptr;
    _messageHubService.Publish(AdsMessages::AdClosedMessage{.AdDefinition = &ad});
    StartRejectedInterval(ad);
}

// The action runs before AdWatchedMessage, so subscribers see the model as the action left it.
// StartInterval comes last and sets the full cool-down even if a shorter one is already running.
void AdsService::HandleRewardedVideoAdWatched(const AdDefinition& ad, bool adMissing)
{
    _actionLocator.RewardVideoAdAction->Execute({.AdDefinition = &ad, .AdMissing = adMissing});
    _messageHubService.Publish(AdsMessages::AdWatchedMessage{.AdDefinition = &ad});
    StartInterval(ad);
}

void AdsService::ListenToLibrary()
{
    AdEvents& events = _agent.Events();
    events.Clicked.Add(this, &AdsService::OnVideoClicked);
    events.ShowFailed.Add(this, &AdsService::OnVideoShowFailed);
    events.Rewarded.Add(this, &AdsService::OnVideoRewarded);
    events.Closed.Add(this, &AdsService::OnVideoClosed);
    events.Opened.Add(this, &AdsService::OnVideoOpened);
    events.AvailabilityChanged.Add(this, &AdsService::OnVideoAvailabilityChanged);
}

void AdsService::InitializeLibrary()
{
    _crashReportHandler.LogMessage("Initializing AdService");
#ifdef DEBUG
    _agent.ValidateIntegration();
#endif
    // Privacy settings are made before Init, so they are in place when the library starts.
    _agent.SetMetaData("do_not_sell", "true");
    _agent.SetConsent(false);
    _agent.ShouldTrackNetworkState(true);
    // Every platform other than iOS gets the Android key.
    _agent.Init(Platform::Current() == RuntimePlatform::IOS ? _config.AdsIosAppKey : _config.AdsAndroidAppKey);
}

// Searches the current definitions and returns the first with this placement, so placements should
// be unique. Callers must handle null.
const AdDefinition* AdsService::GetConfig(const std::string& placementName)
{
    for (const AdDefinition* ad : DPL::GameDefinitionDataProvider().GetAll<AdDefinition>()) {
        if (ad->Placement == placementName)
            return ad;
    }
    const std::string problem = "Could not find AdDefinition for placement '" + placementName + "'!";
    Core::CoreLogger::Error(LoggerGame::Game_Ads, problem);
    _crashReportHandler.LogException(CrashReportException(problem));
    return nullptr;
}

// Replaces whatever time is left. An Interval of zero or less sets no timer and leaves a running
// one alone.
void AdsService::StartInterval(const AdDefinition& ad)
{
    if (ad.Interval > 0)
        _adsOfferTimerModel.SetAdTimerTime(ad, double(ad.Interval));
}

// Never replaces an existing timer, which makes the order of the reward and close events harmless.
// With Interval 300 and RejectedInterval 60, a reward sets 300 and the close leaves it; if the
// close comes first it sets 60, and the reward then raises it to 300.
void AdsService::StartRejectedInterval(const AdDefinition& ad)
{
    if (ad.RejectedInterval > 0 && !_adsOfferTimerModel.GetAdTimerTime(ad))
        _adsOfferTimerModel.SetAdTimerTime(ad, double(ad.RejectedInterval));
}

void AdsService::OnPause(const Modules::EngineApplicationStateMessages::OnPauseMessage& message)
{
    _crashReportHandler.LogMessage(Format("AdService paused: {0}", message.PauseStatus));
    _agent.OnApplicationPause(message.PauseStatus);
}

// Puts each ad with a positive Interval on its full cool-down, restarting timers already running,
// so such ads are not on offer right after the definitions arrive.
void AdsService::OnGameDefinitionsUpdated()
{
    for (const AdDefinition* ad : DPL::GameDefinitionDataProvider().GetAll<AdDefinition>())
        StartInterval(*ad);
}

// Turning down an offer costs the same cool-down as closing a video without a reward.
void AdsService::OnAdRejected(const AdsMessages::AdRejectedMessage& message)
{
    StartRejectedInterval(Require(message.AdDefinition, "The rejected ad"));
}

void AdsService::OnVideoClicked(const AdPlacement& placement)
{
    _crashReportHandler.LogMessage(Format("Video Ad clicked: {0}", placement.ToString()));
}

void AdsService::OnVideoShowFailed(const AdError& error)
{
    _crashReportHandler.LogException(
        InvalidOperationException(Format("Rewarded video ad show failed: {0}", error.ToString())));
}

void AdsService::OnVideoRewarded(const AdPlacement& placement)
{
    _crashReportHandler.LogMessage(Format("Video Ad rewarded: {0}", placement.ToString()));
    // The library knows only the placement name, so the definition has to be found first. Passing
    // false says that a real video was shown. An unknown placement grants nothing.
    if (const AdDefinition* ad = GetConfig(placement.PlacementName))
        HandleRewardedVideoAdWatched(*ad, false);
    else
        _crashReportHandler.LogException(CrashReportException("Got AdRewarded without game design data"));
}

void AdsService::OnVideoClosed()
{
    const AdDefinition* playing = _adsOfferTimerModel.AdCurrentlyPlaying;
    // The close event names no ad, so AdCurrentlyPlaying must be set by whoever shows the video.
    // Without it the event is only reported, and no message or cool-down follows.
    if (!playing) {
        _crashReportHandler.LogException(CrashReportException("Got AdClosed without game state"));
        return;
    }

    _crashReportHandler.LogMessage(Format("Rewarded Video closed: {0}", playing->ToString()));
    // Looks the ad up again by placement, so the handler works with the definition the provider
    // holds now.
    if (const AdDefinition* ad = GetConfig(playing->Placement))
        HandleRewardedVideoClosed(*ad);
    else
        _crashReportHandler.LogException(CrashReportException("Got AdClosed without game design data"));
}

void AdsService::OnVideoOpened()
{
    _crashReportHandler.LogMessage("Rewarded video opened");
    _messageHubService.Publish(AdsMessages::AdOpenedMessage{});
}

void AdsService::OnVideoAvailabilityChanged(bool available)
{
    _crashReportHandler.LogMessage(available ? "Video Ad Loaded" : "Video Ad unloaded/not available");
    if (available)
        _messageHubService.Publish(AdsMessages::AdLoadingStatusChangedMessage{});
    _adsOfferTimerModel.SetAdLoaded(available);
}

} // namespace Zavrinto::Game
