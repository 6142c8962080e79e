/*
 * Declares the service that stands between the game and the web view: the game calls the public
 * methods, and the web view reports back through the privately overridden callbacks. Configure has
 * to come before OpenSupportLink, whereas closing and visibility go straight to the web view and
 * need no configuration. Opening only sends a request; the page appears once the answer has
 * supplied an address.
 */
#pragma once

#include "zavcore/support/ISupportService.h"

namespace Zavrinto::Core {

// A declaration is enough, because the type appears here only by reference.
struct HttpResponse;

/// Shows the support site, and closes it when the player logs out there. The SupportModule owns it.
class SupportService final : public Engine::Owner, public ISupportService, public IWebviewGameCallbacks {
public:
    // Starts with "&", so the link must already have a query: "?id=7" becomes "?id=7&inline=1".
    static constexpr char INLINE_URL_APPENDIX[] = "&inline=1";
    /// Holds the support site's address, without a final "/".
    static constexpr std::string_view SiteUrlResource = "ZavCore/Settings/Support/SupportSiteUrl";
    /// Both follow the site's address.
    static constexpr char SUPPORT_EXIT_URL[] = "/login/logout/";
    static constexpr char SUPPORT_LOGOUT_URL[] = "/playerticket/logout";

    explicit SupportService(std::shared_ptr<IWebviewService> webview);

    void Configure(Engine::Handle<ISupportGameCallbacks> gameCallbacks, std::shared_ptr<ISupportNetwork> supportNetwork,
                   std::string backendUrl, SupportUrlRequestModel client) override;
    void OpenSupportLink(Engine::Rect rect, SupportLinks supportLink, bool showExitButton) override;
    void OpenSupportLink(const Engine::RectTransform& rectTransform, SupportLinks supportLink,
                         bool showExitButton) override;
    void CloseSupportLink() override { _webview->CloseWebview(); }
    void SetVisibility(bool visible) override { _webview->SetVisibility(visible); }

private:
    void OnPageLoadingStarted(const std::string& url) override;
    void OnPageLoadingFinished(const std::string& url) override;
    void OnPageLoadingFailed(const std::string& error) override;
    void OnWebviewClosed() override;

    // A successful request can still end in OnLinksFailed, when its body lacks the wanted link.
    void OnLinksReceived(const std::string& body, const HttpResponse& response);
    void OnLinksFailed(const std::string& error, const HttpResponse& response);
    bool IsLogoutPage(const std::string& url) const;

    std::shared_ptr<IWebviewService> _webview;
    /// Lower case.
    std::string _siteUrl;
    Engine::Handle<ISupportGameCallbacks> _gameCallbacks;
    std::shared_ptr<ISupportNetwork> _network;
    std::string _supportUrl;
    SupportUrlRequestModel _client;

    // One set for the whole service, not one per request: OnLinksReceived uses whatever was stored
    // last.
    Engine::Rect _webViewRect;
    SupportLinks _supportLink = SupportLinks::support_link;
    bool _showExitButton = false;
};

} // namespace Zavrinto::Core
