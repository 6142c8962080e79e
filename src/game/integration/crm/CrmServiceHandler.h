#pragma once

#include "engine/container/Inject.h"
#include "engine/container/Lifecycle.h"
#include "engine/core/OrderedMap.h"
#include "game/network/NetworkMessages.h"
#include "modules/application/EngineApplicationStateMessages.h"
#include "zavcore/localization/Locale.h"

#include <functional>

namespace Zavrinto::Core {
class ICoreNetworkHttp;
class ICrmService;
class IMessageHubService;
class IUiService;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

struct BuildConfig;

/// Keeps the campaigns in step with the login and the language, shows them, and runs their calls to action.
/// The main context owns it.
class CrmServiceHandler final : public Engine::Owner, public Engine::IInitializable, public Engine::IDisposable {
public:
    CrmServiceHandler(Core::ICrmService& crmService, Core::IMessageHubService& hub, Core::IUiService& ui,
                      Core::ICoreNetworkHttp& http)
        : _crmService(crmService), _hub(hub), _ui(ui), _http(http)
    {}

    void Initialize() override;
    void Dispose() override;

    /// Both log an error when there is no such thing.
    void DisplayCampaignForDisplayPoint(const std::string& displayPoint);
    void ExecuteCallToAction(const std::string& name);

private:
    void OnAuthenticated(const NetworkMessages::AuthenticationSuccessMessage& message);
    void OnPause(const Modules::EngineApplicationStateMessages::OnPauseMessage& message);
    void OnLanguageChanged(Core::Locale language);
    void AnnounceShop();

    Core::ICrmService& _crmService;
    Core::IMessageHubService& _hub;
    Core::IUiService& _ui;
    Core::ICoreNetworkHttp& _http;
    Engine::Inject<BuildConfig> _buildConfig;
    Engine::OrderedMap<std::string, std::function<void()>> _callToAction;
};

} // namespace Zavrinto::Game
