/*
 * Asks the backend for the support links, opens the wanted one in the web view and passes the page
 * events on to the game. OpenSupportLink leaves its arguments in members, and OnLinksReceived
 * reads them when the answer comes. The service registers for the web view's events just before it
 * opens a page, and withdraws when the view reports that it has closed. A page under the site's
 * exit or logout path closes the view.
 */
#include "zavcore/support/SupportService.h"

#include "engine/assets/Resources.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Strings.h"
#include "zavcore/support/SupportNetwork.h"
#include "zavcore/web_view/WebviewHelpers.h"

namespace Zavrinto::Core {

using namespace Engine;

SupportService::SupportService(std::shared_ptr<IWebviewService> webview)
    : _webview(std::move(webview)),
      _siteUrl(Strings::ToLower(Strings::Trim(Resources::LoadText(SiteUrlResource).value_or(""))))
{}

void SupportService::Configure(Handle<ISupportGameCallbacks> gameCallbacks,
                               std::shared_ptr<ISupportNetwork> supportNetwork, std::string backendUrl,
                               SupportUrlRequestModel client)
{
    _gameCallbacks = std::move(gameCallbacks);
    _network = std::move(supportNetwork);
    _supportUrl = std::move(backendUrl);
    _client = std::move(client);
}

void SupportService::OpenSupportLink(Rect rect, SupportLinks supportLink, bool showExitButton)
{
    // Checked first, so a throw leaves the arguments of an earlier request untouched.
    ISupportNetwork& network = Require(_network, "The support network");
    _webViewRect = rect;
    _supportLink = supportLink;
    _showExitButton = showExitButton;
    network.Request(_client.ToJson(), _supportUrl, {this, &SupportService::OnLinksReceived},
                    {this, &SupportService::OnLinksFailed});
}

void SupportService::OpenSupportLink(const RectTransform& rectTransform, SupportLinks supportLink, bool showExitButton)
{
    OpenSupportLink(WebviewHelpers::GetRectTransformRect(rectTransform), supportLink, showExitButton);
}

void SupportService::OnLinksReceived(const std::string& body, const HttpResponse& response)
{
    const auto answer = SupportUrlResponseModel::FromJson(body);
    const auto link = answer.GetLink(_supportLink);
    if (!link) {
        // An `error` in the answer, such as the one FromJson sets for unreadable text, takes
        // precedence over the general wording.
        OnLinksFailed(answer.error.empty() ? "The answer lacks the wanted link." : answer.error, response);
        return;
    }
    // Registered before the page opens, so that its first loading event already arrives here.
    _webview->SetWebviewGameCallbacks(this);
    _webview->OpenWebview(_showExitButton ? *link + INLINE_URL_APPENDIX : *link, _webViewRect, /*visible=*/true);
}

void SupportService::OnLinksFailed(const std::string& error, const HttpResponse& response)
{
    if (_gameCallbacks)
        _gameCallbacks->OnFailedToRetrieveSupportUrl(error, response.StatusCode, response.Body.value_or(""));
}

bool SupportService::IsLogoutPage(const std::string& url) const
{
    const std::string lowerUrl = Strings::ToLower(url);
    // Only the beginning has to match, so a logout address followed by a query still counts.
    return lowerUrl.starts_with(_siteUrl + SUPPORT_EXIT_URL) || lowerUrl.starts_with(_siteUrl + SUPPORT_LOGOUT_URL);
}

void SupportService::OnPageLoadingStarted(const std::string& url)
{
    if (IsLogoutPage(url))
        _webview->CloseWebview();
    if (_gameCallbacks)
        _gameCallbacks->OnPageLoadingStarted(url);
}

void SupportService::OnPageLoadingFinished(const std::string& url)
{
    if (_gameCallbacks)
        _gameCallbacks->OnPageLoadingFinished(url);
}

void SupportService::OnPageLoadingFailed(const std::string& error)
{
    if (_gameCallbacks)
        _gameCallbacks->OnPageLoadingFailed(error);
}

void SupportService::OnWebviewClosed()
{
    // Withdrawn before the game is told, so that a registration made in response is not wiped out.
    _webview->SetWebviewGameCallbacks(nullptr);
    if (_gameCallbacks)
        _gameCallbacks->OnWebviewClosed();
}

} // namespace Zavrinto::Core
