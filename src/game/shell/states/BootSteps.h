#pragma once

#include "engine/container/Inject.h"
#include "engine/routines/Routine.h"
#include "game/integration/state_chart/GameStates.h"

namespace Zavrinto::Core {
class IABCohortModel;
class ICoroutineService;
class IMessageHubService;
class IPortalService;
class IUiService;
} // namespace Zavrinto::Core
namespace Zavrinto::Modules {
class IAudioService;
}

namespace Zavrinto::Game {

class ApplicationDebugService;
class CheatModel;
class CityGroupViewConfigurationFactory;
class CrashReportHandler;
class IconFactory;
class IEventTrackingService;
class INetworkGateway;
class INotificationService;
class ISaveGameStateService;
class InitialLoadingScreenPresenter;
class NetworkModel;
class NetworkStateChart;
class TrafficSimulationFactory;
class UiConfigurationFactory;
struct AudioAssetCatalogue;
struct BuildConfig;
struct DotEnvConfig;
struct LaunchOptions;
struct ServerSelectionResultMessage;

// The states inside BootState, in the order they run. The chart owns them.

/// Names the client's A/B tests, and restores the mute settings.
class InitConstantsState final : public AStateChartState {
    void OnEntry() override;

    Engine::Inject<Core::IABCohortModel> _abCohortModel;
    Engine::Inject<Modules::IAudioService> _audioService;
};

/// Waits for the framework's modules, which normally are ready already.
class WaitForModularityReadyState final : public AActivityStateChartState {
    void OnDoActivity() override;
};

/// Sends the failures of all later asset loads to the log and the crash report.
class InitAssetLoaderState final : public AActivityStateChartState {
    void OnDoActivity() override;
    void OnLoadFailed(const std::string& address, const std::exception& exception);

    Engine::Inject<CrashReportHandler> _crashReportHandler;
};

/// Replaces the main scene's still picture with the game's loading screen.
class InitLoadingScreenState final : public AActivityStateChartState {
    void OnDoActivity() override;
    Engine::Routine OpenLoadingScreen();

    Engine::Inject<Core::ICoroutineService> _coroutineService;
    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<InitialLoadingScreenPresenter> _initialLoadingScreen;
};

/// Selects the master server: the one named with --server, else (with --dev) the one a developer remembered, else the
/// build's. Without any, the boot ends here with an alert. When a developer asked for it in the console, the server
/// selection dialog chooses instead, before anything logs in.
class ServerSelectionState final : public AActivityStateChartState {
public:
    /// The name under which the dialog lists the build's server, or the one named with --server.
    static constexpr char DefaultServerName[] = "Default";

    /// Takes the choice of the developers' server dialog, with the start options of a new player.
    void OnServerSelectionResult(const ServerSelectionResultMessage& message);

private:
    void OnDoActivity() override;
    bool IsDev() const;
    void OpenServerSelection();
    std::string BootServerUrl();
    void ForgetUnsentActionsOfAnotherPlayer(const std::string& masterUrl);

    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<Core::IMessageHubService> _messageHubService;
    Engine::Inject<NetworkModel> _networkModel;
    Engine::Inject<DotEnvConfig> _dotEnvConfig;
    Engine::Inject<CheatModel> _cheatModel;
    Engine::Inject<LaunchOptions> _launchOptions;
    Engine::Inject<ApplicationDebugService> _applicationDebugService;
    Engine::Inject<Core::IPortalService> _portalService;
    Engine::Inject<INetworkGateway> _networkGateway;
    Engine::Inject<ISaveGameStateService> _saveService;

    /// Of the session before the dialog, whose unsent actions the gateway may still hold.
    std::string _previousMasterUrl;
};

/// Loads what the first scene needs at once, while the player is logged in.
class PreloadAssetsState final : public AActivityStateChartState {
    void OnDoActivity() override;
    Engine::Routine PreloadUiViews();

    Engine::Inject<Core::ICoroutineService> _coroutineService;
    Engine::Inject<IconFactory> _iconFactory;
    Engine::Inject<UiConfigurationFactory> _uiConfigurationFactory;
    Engine::Inject<CityGroupViewConfigurationFactory> _cityGroupViewConfigurationFactory;
    Engine::Inject<TrafficSimulationFactory> _trafficSimulationFactory;
};

/// Starts the session, and waits for the player's state. Failures are the session chart's to handle.
class AuthenticateAndStartupState final : public AActivityStateChartState {
    void OnDoActivity() override;
    void AddAuthorizationHeader();
    void OnStartupRequestSuccess();

    Engine::Inject<NetworkStateChart> _networkStateChart;
    Engine::Inject<NetworkModel> _networkModel;
    Engine::Inject<INetworkGateway> _networkGateway;
    Engine::Inject<Core::IMessageHubService> _messageHubService;
    Engine::Inject<Core::IPortalService> _portalService;
    Engine::Inject<BuildConfig> _buildConfig;
};

/// Starts the music and the notifications, and reports the settings at the very first start.
class InitGameState final : public AActivityStateChartState {
public:
    static constexpr char FirstAppStartPlayerPrefsKey[] = "FirstAppStartPlayerPrefsKey";

private:
    void OnDoActivity() override;

    Engine::Inject<INotificationService> _notificationService;
    Engine::Inject<Modules::IAudioService> _audioService;
    Engine::Inject<AudioAssetCatalogue> _audioAssetCatalogue;
    Engine::Inject<IEventTrackingService> _eventTrackingService;
};

} // namespace Zavrinto::Game
