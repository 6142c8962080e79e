#pragma once

#include "engine/container/Inject.h"
#include "engine/container/Lifecycle.h"
#include "modules/application/IApplicationService.h"

namespace Zavrinto::Core {
class ICoroutineService;
class IMessageHubService;
} // namespace Zavrinto::Core

namespace Zavrinto::Modules {
class IClock;
}

namespace Zavrinto::Game {

struct BuildConfig;

/// Reloads and quits the game, and tells its version. Owned by the application's context, so it outlasts a reload.
class ApplicationService final : public Modules::IApplicationService,
                                 public Engine::IInitializable,
                                 public Engine::Owner {
public:
    /// The address of the scene that a reload loads.
    static constexpr char MainScene[] = "MainScene";

    ApplicationService(Core::IMessageHubService& messageHubService, Core::ICoroutineService& coroutineService,
                       Modules::IClock& clock);

    void Initialize() override;

    void Reload(Modules::ReconnectReason reason) override;
    std::string GetAppVersion() const override;
    int GetVersionCode() override;
    std::string GetFullVersionString() override;
    bool IsNetworkConnected() const override;
    bool IsProductionAppIdentifier() const override;
    void QuitApp() override;

private:
    Core::IMessageHubService& _messageHubService;
    Core::ICoroutineService& _coroutineService;
    Modules::IClock& _clock;
    Engine::Inject<BuildConfig> _buildConfig;
    int _versionCode = 0;
};

} // namespace Zavrinto::Game
