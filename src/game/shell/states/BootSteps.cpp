/*
 * Carries the boot from the first constants to the music, one chart state per step. All but the
 * first state work in OnDoActivity and call Complete when they are done, either within that call
 * or later from a coroutine, an event or a message. The states hand results on through shared
 * services: ServerSelectionState stores the chosen server in the network model, and
 * AuthenticateAndStartupState reads it there, so selecting has to come before logging in.
 */
#include "game/shell/states/BootSteps.h"

#include "engine/assets/Assets.h"
#include "engine/core/Exceptions.h"
#include "game/devtools/ApplicationDebugService.h"
#include "game/devtools/ServerConfig.h"
#include "game/devtools/ServerSelectionRequest.h"
#include "game/devtools/ServerSelectionResultMessage.h"
#include "game/devtools/ServerSelectionUiData.h"
#include "game/features/audio/AudioAssetCatalogue.h"
#include "game/features/cheats/CheatModel.h"
#include "game/features/save/ISaveGameStateService.h"
#include "game/features/tracking/IEventTrackingService.h"
#include "game/integration/crash_report/CrashReportHandler.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/integration/notifications/INotificationService.h"
#include "game/network/INetworkGateway.h"
#include "game/network/NetworkMessages.h"
#include "game/network/NetworkModel.h"
#include "game/network/session/NetworkStateChart.h"
#include "game/shell/config/BuildConfig.h"
#include "game/shell/config/DotEnvConfig.h"
#include "game/shell/config/LaunchOptions.h"
#include "game/ui/alerts/AlertPopupUiData.h"
#include "game/ui/icons/IconFactory.h"
#include "game/ui/icons/UiConfigurationFactory.h"
#include "game/ui/loading/InitialLoadingScreenPresenter.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/world/layout/CityGroupViewConfigurationFactory.h"
#include "game/world/traffic/TrafficSimulationFactory.h"
#include "modules/audio/IAudioService.h"
#include "modules/helpers/CoroutineHelper.h"
#include "modules/helpers/PlayerPrefsHelper.h"
#include "zavcore/feature_flags/IABCohortModel.h"
#include "zavcore/logger/CoreLogger.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/modularity/ModularityService.h"
#include "zavcore/portal/IPortalService.h"
#include "zavcore/routines/ICoroutineService.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

using namespace Core;
using namespace Engine;
using namespace Modules;

void InitConstantsState::OnEntry()
{
    _abCohortModel->AddActiveAbTests({"test_flag", "boat_flag_3"});
    _audioService->LoadLocalMuteSettings();
}

void WaitForModularityReadyState::OnDoActivity()
{
    IModularityService& modularity = Require(ModularityService::Instance(), "The modularity service");
    // Complete is itself the listener, so the late case ends the state just as the early one does.
    if (modularity.IsReady())
        Complete();
    else
        modularity.OnReady.Add(this, &WaitForModularityReadyState::Complete);
}

void InitAssetLoaderState::OnDoActivity()
{
    // The listener stays on after Complete, so that loads started by later states report here too.
    Assets::Instance().LoadFailed.Add(this, &InitAssetLoaderState::OnLoadFailed);
    Complete();
}

void InitAssetLoaderState::OnLoadFailed(const std::string& address, const std::exception& exception)
{
    _crashReportHandler->LogMessage("Operation " + address);
    _crashReportHandler->LogException(exception);
    // The exception arrives by reference, so typeid gives the class that was really thrown and not
    // std::exception.
    CoreLogger::ErrorFormat(LoggerGame::Game_Asset, this, "{0} encountered in operation {1}: {2}",
                            ShortTypeName(typeid(exception)), address, exception.what());
}

void InitLoadingScreenState::OnDoActivity()
{
    _coroutineService->StartCoroutine(OpenLoadingScreen());
}

Routine InitLoadingScreenState::OpenLoadingScreen()
{
    // The new screen is waited for before the old picture goes, so that there is no empty frame
    // between them. Without a picture the second step is skipped.
    co_yield _uiService->OpenUiAsync(UiViews::GameLoadingScreen, UiLayers::InitialLoading);
    if (InitialLoadingScreenPresenter* initial = _initialLoadingScreen.TryGet())
        initial->Destroy();
    Complete();
}

void ServerSelectionState::OnDoActivity()
{
    // The exchange clears the request as it reads it, so one request opens the dialog once.
    // Outside dev mode the flag is not touched. The return leaves the state active until
    // OnServerSelectionResult completes it.
    if (IsDev() && std::exchange(Global<ServerSelectionRequest>().Pending, false)) {
        OpenServerSelection();
        return;
    }

    const std::string masterUrl = BootServerUrl();
    if (masterUrl.empty()) {
        _uiService->OpenUi(
            UiViews::AlertPopup, UiLayers::PopupsForeground,
            AlertPopupUiData{.HeadlineText = "Error",
                             .MessageText =
                                 "MasterURL not set and debug settings are not active. Please build a new version"});
        return;
    }
    _networkModel->SelectServer(masterUrl);
    Complete();
}

bool ServerSelectionState::IsDev() const
{
    // Either object may be absent, which counts as not dev. A true result therefore also tells
    // BootServerUrl that it can dereference both.
    const LaunchOptions* options = _launchOptions.TryGet();
    return options && options->Dev && _applicationDebugService.TryGet();
}

/// Over the loading screen. The build's own server comes first, so that a developer can always go back to it.
void ServerSelectionState::OpenServerSelection()
{
    // Kept in a member because the comparison happens only when the dialog's answer arrives.
    _previousMasterUrl = Global<ServerSelectionRequest>().PreviousMasterUrl;
    ServerSelectionUiData data;
    // With a build URL and three listed servers the dialog gets four entries, the build's at index
    // 0. Without that URL it gets just the three.
    if (!_dotEnvConfig->MasterServerURL.empty())
        data.ServerData.push_back({.MasterUrl = _dotEnvConfig->MasterServerURL, .ServerName = DefaultServerName});
    std::ranges::copy(ServerConfig::ServerList(), std::back_inserter(data.ServerData));

    // Subscribed before the popup opens, so that its answer cannot come too early.
    _messageHubService->Subscribe(this, &ServerSelectionState::OnServerSelectionResult);
    _uiService->OpenUi(UiViews::ServerSelectionPopup, UiLayers::PopupsForeground, std::move(data));
}

std::string ServerSelectionState::BootServerUrl()
{
    // A server named at launch beats the remembered one. A remembered URL that is missing or empty
    // falls through to the configured one.
    if (IsDev() && !_launchOptions->ServerGiven) {
        if (const auto remembered = _applicationDebugService->SavedServerURL(); remembered && !remembered->empty())
            return *remembered;
    }
    return _dotEnvConfig->MasterServerURL;
}

void ServerSelectionState::OnServerSelectionResult(const ServerSelectionResultMessage& message)
{
    // One answer is enough. Everything below must be in place before Complete, since the later
    // states log in with it.
    _messageHubService->Unsubscribe(this, &ServerSelectionState::OnServerSelectionResult);
    ForgetUnsentActionsOfAnotherPlayer(message.MasterUrl);
    _networkModel->SelectServer(message.MasterUrl);
    _cheatModel->InitialPlayerLevel = message.InitialPlayerLevel;
    _cheatModel->SkipTutorial = message.SkipTutorial;
    CheatModel::PlayerPreset() = message.PlayerPreset;
    Complete();
}

/// The actions that the last session left unsent, in the gateway or in the saved game, are the player's before the
/// choice. Another server, or a new player, must not receive them.
void ServerSelectionState::ForgetUnsentActionsOfAnotherPlayer(const std::string& masterUrl)
{
    // Both conditions are needed to keep the actions. If the last server was A, choosing A with
    // stored credentials keeps them; choosing A without credentials means a new player, and
    // choosing B means another server, so both of these clear them.
    if (masterUrl == _previousMasterUrl && _portalService->HasCredentials(masterUrl))
        return;
    // Both stores are cleared, as actions left in either one could still be sent.
    _networkGateway->SetUnprocessedIdleActions({});
    _saveService->DeleteState();
}

void PreloadAssetsState::OnDoActivity()
{
    _coroutineService->StartCoroutine(PreloadUiViews());
}

Routine PreloadAssetsState::PreloadUiViews()
{
    // The four loads run side by side, so the wait is about that of the slowest and not the sum.
    // Complete follows once the combined routine has ended.
    std::vector<Routine> loads{
        _iconFactory->Initialize(),
        _uiConfigurationFactory->Initialize(),
        _trafficSimulationFactory->Initialize(),
        _cityGroupViewConfigurationFactory->Initialize(),
    };
    co_yield CoroutineHelper::RunInParallel(std::move(loads));
    Complete();
}

void AuthenticateAndStartupState::OnDoActivity()
{
    // The order matters: the listener, the header and the server address must all be set before
    // the session chart starts, or its first request could go out without them and its success
    // message could be missed.
    _messageHubService->Subscribe<NetworkMessages::StartupRequestSuccessMessage>(
        this, &AuthenticateAndStartupState::OnStartupRequestSuccess);
    AddAuthorizationHeader();

    const std::string& masterUrl = _networkModel->SelectedServer().MasterUrl;
    _portalService->SetMasterServer(masterUrl + NetworkModel::CoreApiPath, masterUrl);
    _networkStateChart->StartStateMachine();
}

void AuthenticateAndStartupState::AddAuthorizationHeader()
{
    // A build without a token is a normal case, and requests then carry no authorization header
    // from here.
    const BuildConfig* build = _buildConfig.TryGet();
    if (!build || !build->AuthToken)
        return;

    const std::string value = Format(NetworkModel::AuthorizationTokenFormat, *build->AuthToken);
    // The portal and the gateway keep separate headers, so both are given the same value.
    _portalService->AddHeader(NetworkModel::AuthorizationHeaderKey, value);
    _networkGateway->AddDefaultHeader(NetworkModel::AuthorizationHeaderKey, value);
}

void AuthenticateAndStartupState::OnStartupRequestSuccess()
{
    _messageHubService->UnsubscribeAll(this);
    Complete();
}

void InitGameState::OnDoActivity()
{
    _audioService->PlayMusic(_audioAssetCatalogue->Music_City);
    _notificationService->Initialize(/*pushNotificationsEnabled=*/true);

    // The test is whether the key exists, not what it holds. The first start finds none, reports
    // the settings and writes it; later starts skip the block.
    if (!Preferences::HasKey(FirstAppStartPlayerPrefsKey)) {
        _eventTrackingService->TrackSettingsChanged();
        PlayerPrefsHelper::SetBool(FirstAppStartPlayerPrefsKey, true);
    }
    Complete();
}

} // namespace Zavrinto::Game
