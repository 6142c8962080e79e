/*
 * Speaks to the campaign server over HTTP: it asks for content, posts what the player did with a
 * campaign, and downloads pictures. Results go to the registered callbacks, which are looked up
 * when the answer arrives and not when the request is made. Content is parsed here first, while
 * picture bytes are passed on as they come.
 */
#include "zavcore/crm/CrmNetwork.h"

#include "engine/core/Strings.h"
#include "engine/net/Url.h"
#include "zavcore/crm/CoreCrmLoggerEnum.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Core {

using namespace Engine;

namespace {

namespace CrmCoreBackendNetworkHelpers {
// The paths have no leading slash, because the constructor makes the server URL end in one.
constexpr char Contents[] = "core/api/crm/contents";
constexpr char ContentsQuery[] = "?locale={0}&deviceType={1}&platform={2}";
constexpr char Shown[] = "core/api/crm/content/shown";
constexpr char Accept[] = "core/api/crm/content/accept";
constexpr char Reject[] = "core/api/crm/content/reject";
} // namespace CrmCoreBackendNetworkHelpers

namespace Endpoints = CrmCoreBackendNetworkHelpers;

void LogContentError(const std::string& error)
{
    CoreLogger::ErrorFormat(CoreCrmLoggerEnum::Crm_Service, {}, "Error receiving content. {0}", error);
}

} // namespace

CrmNetwork::CrmNetwork(std::string serverUrl, ICoreNetworkHttp& http, HttpHeaders headers)
    : _serverUrl(std::move(serverUrl)), _http(http), _headers(std::move(headers))
{
    if (!_serverUrl.ends_with('/'))
        _serverUrl += '/';
    // try_emplace leaves a value that the caller has already given.
    _headers.try_emplace("Content-Type", "application/json");
    _headers.try_emplace("Accept", "application/json");
}

void CrmNetwork::GetContent(Locale currentLocale, const std::string& deviceType, const std::string& platform)
{
    // Each request records its language, and an answer counts only if that is still the latest. If
    // English is asked for and then German, a late English answer is dropped.
    _wantedLocale = currentLocale;
    const auto onSuccess = [this, currentLocale](const std::string& body, const HttpResponse&) {
        // The player may have switched the language meanwhile.
        if (currentLocale == _wantedLocale)
            OnContent(body);
    };
    const auto onError = [](const std::string& error, const HttpResponse&) { LogContentError(error); };
    const std::string query = Format(Endpoints::ContentsQuery, EnumName(currentLocale), deviceType, platform);
    _http.Get(_serverUrl + Endpoints::Contents + query, {this, onSuccess}, {this, onError}, _headers);
}

void CrmNetwork::PostShown(const std::string& targetId, const std::string& displayPoint)
{
    // The payload takes the display point first, the reverse of this method's parameters. Both are
    // strings, so a swap would still compile.
    Report(Endpoints::Shown, {displayPoint, targetId});
}

void CrmNetwork::PostAccept(const std::string& targetId, const std::string& displayPoint)
{
    Report(Endpoints::Accept, {displayPoint, targetId});
}

void CrmNetwork::PostReject(const std::string& targetId, const std::string& displayPoint)
{
    Report(Endpoints::Reject, {displayPoint, targetId});
}

void CrmNetwork::DownloadImageFor(const CrmCampaignPtr& campaign)
{
    // The captured pointer keeps the campaign alive until the answer, even if the model has
    // dropped it meanwhile. The service checks for that.
    const auto onSuccess = [this, campaign](const std::string& bytes, const HttpResponse&) {
        if (_callbacks)
            _callbacks->ImageDownloadSuccess(bytes, campaign);
    };
    const auto onError = [this, campaign](const std::string& error, const HttpResponse&) {
        if (_callbacks)
            _callbacks->ImageDownloadFailed(campaign, error);
    };
    const std::string& url = campaign->Interstitial().ImageUrl;
    _http.Get(url, {this, onSuccess}, {this, onError}, HeadersFor(url));
}

void CrmNetwork::OnContent(const std::string& body) const
{
    // A reply that names no target id in either case of letters, such as an empty list, ends here
    // without an error and without a callback.
    if (!_callbacks || Strings::ToLower(body).find("targetid") == std::string::npos)
        return;
    CrmContentPayloadArray content;
    try {
        content = CrmContentPayloadArray::FromJson(body);
    } catch (const std::invalid_argument& exception) {
        // A reply that cannot be parsed is only logged, and the stored campaigns stay as they are.
        LogContentError(exception.what());
        return;
    }
    _callbacks->ContentReceived(content);
}

void CrmNetwork::Report(const char* path, const AcceptRejectShownPayload& payload)
{
    const auto onError = [this](const std::string& error, const HttpResponse&) {
        if (_callbacks)
            _callbacks->CrmRequestFailed(error);
    };
    // Success needs no action, so only the error handler is passed.
    _http.Post(payload.ToJson(), _serverUrl + path, nullptr, {this, onError}, _headers);
}

HttpHeaders CrmNetwork::HeadersFor(const std::string& url) const
{
    const auto target = Url::Parse(url);
    const auto server = Url::Parse(_serverUrl);
    HttpHeaders headers = _headers;
    // Pictures may lie on another host, which must not receive the player's credentials. A URL
    // that cannot be parsed counts as foreign too. The erasing is done on a copy, so later
    // requests to the server keep their headers.
    if (!target || !server || !target->HasSameOrigin(*server)) {
        headers.erase("X-AUTH-TOKEN");
        headers.erase("Authorization");
    }
    return headers;
}

} // namespace Zavrinto::Core
