/*
 * Sits between the support dialog and the support service: requests come in through
 * ISupportServiceHandler, and the service's callbacks go out as the inherited signals. Initialize
 * starts listening for logins, and each login fills the network and address that opening a page
 * depends on. Dispose ends the listening.
 */
#pragma once

#include "engine/container/Inject.h"
#include "engine/container/Lifecycle.h"
#include "game/integration/support/ISupportServiceHandler.h"
#include "game/network/NetworkMessages.h"
#include "zavcore/support/ISupportService.h"

namespace Zavrinto::Core {
class ICoreNetworkHttp;
class IDeviceInfoService;
class IMessageHubService;
} // namespace Zavrinto::Core

namespace Zavrinto::Modules {
class IApplicationService;
}

namespace Zavrinto::Game {

struct BuildConfig;

/// Configures the support service at every login, and chooses between web view and browser. The main context owns it.
class SupportServiceHandler final : public Engine::Owner,
                                    public ISupportServiceHandler,
                                    public Core::ISupportGameCallbacks,
                                    public Engine::IInitializable,
                                    public Engine::IDisposable {
public:
    // Appended to the session's Url as it is, hence the leading slash.
    static constexpr char SupportURL[] = "/core/api/account/support";

    // Only references are kept, so all five services must outlive the handler.
    SupportServiceHandler(Core::ISupportService& supportService, Modules::IApplicationService& application,
                          Core::IDeviceInfoService& deviceInfo, Core::ICoreNetworkHttp& http,
                          Core::IMessageHubService& hub)
        : _supportService(supportService), _application(application), _deviceInfo(deviceInfo), _http(http), _hub(hub)
    {}

    void Initialize() override;
    void Dispose() override;
    void OpenSupportLink(const Engine::RectTransform& rectTransform, Core::SupportLinks supportLink) override;

private:
    // The dialog hears only how loading ended, so the start is dropped.
    void OnPageLoadingStarted(const std::string&) override {}
    void OnPageLoadingFinished(const std::string& url) override { OnSupportViewLoaded.Emit(url); }
    // The reason is not passed on: a failed page and a failed address lookup raise the same
    // signal, and listeners cannot tell them apart.
    void OnPageLoadingFailed(const std::string&) override { OnSupportViewError.Emit(); }
    void OnWebviewClosed() override { OnSupportViewClosed.Emit(); }
    void OnFailedToRetrieveSupportUrl(const std::string&, std::int64_t, const std::string&) override;

    void OnAuthenticated(const NetworkMessages::AuthenticationSuccessMessage& message);
    Core::SupportUrlRequestModel DescribeClient() const;
    void OpenInBrowser(Core::SupportLinks supportLink);

    // Shows the page on devices other than tablets, but is configured at every login on all of
    // them.
    Core::ISupportService& _supportService;
    Modules::IApplicationService& _application;
    Core::IDeviceInfoService& _deviceInfo;
    Core::ICoreNetworkHttp& _http;
    Core::IMessageHubService& _hub;
    // Read with TryGet at each login, for the session headers only.
    Engine::Inject<BuildConfig> _buildConfig;
    /// Null before the first login.
    std::shared_ptr<Core::ISupportNetwork> _network;
    // Empty before the first login. It is set together with _network, so checking _network covers
    // both.
    std::string _backendUrl;
};

} // namespace Zavrinto::Game
