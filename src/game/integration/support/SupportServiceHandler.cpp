/*
 * Opens support pages for the current session and turns the outcome into the handler's signals. A
 * login message builds the network and the address, and passes both to the support service. On a
 * tablet the handler then requests the links itself and opens one in the browser; elsewhere the
 * support service shows the page and reports back through the callbacks.
 */
#include "game/integration/support/SupportServiceHandler.h"

#include "engine/core/Exceptions.h"
#include "engine/device/UrlOpener.h"
#include "game/integration/portal/SessionHeaders.h"
#include "modules/application/IApplicationService.h"
#include "zavcore/device_info/DeviceInfoConstants.h"
#include "zavcore/device_info/IDeviceInfoService.h"
#include "zavcore/localization/LocalizationService.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/portal/SessionInfo.h"
#include "zavcore/support/SupportNetwork.h"

namespace Zavrinto::Game {

using namespace Engine;
using namespace Core;

void SupportServiceHandler::Initialize()
{
    _hub.Subscribe(this, &SupportServiceHandler::OnAuthenticated);
}

void SupportServiceHandler::Dispose()
{
    _hub.UnsubscribeAll(this);
}

void SupportServiceHandler::OpenSupportLink(const RectTransform& rectTransform, SupportLinks supportLink)
{
    // The network doubles as the sign that a login has happened.
    if (!_network) {
        OnSupportViewError.Emit();
        return;
    }
    if (_deviceInfo.GetDeviceInfoExtras(false).DeviceTypeBaseOnPixelDensity == DeviceInfoConstants::DeviceTypeTablet)
        OpenInBrowser(supportLink);
    else
        _supportService.OpenSupportLink(rectTransform, supportLink, /*showExitButton=*/true);
}

void SupportServiceHandler::OnFailedToRetrieveSupportUrl(const std::string&, std::int64_t, const std::string&)
{
    OnSupportViewError.Emit();
}

void SupportServiceHandler::OnAuthenticated(const NetworkMessages::AuthenticationSuccessMessage& message)
{
    const SessionInfo& session = Require(message.SessionInfo, "The session");
    // A later login replaces the network, because its headers belong to one session, and
    // configures the service again.
    _network = std::make_shared<SupportNetwork>(_http, SessionHeaders(session, _buildConfig.TryGet()));
    _backendUrl = session.Url + SupportURL;
    _supportService.Configure(this, _network, _backendUrl, DescribeClient());
}

SupportUrlRequestModel SupportServiceHandler::DescribeClient() const
{
    // Built at login for the service and afresh for each browser request, so the latter uses the
    // language of that moment.
    return {
        .clientVersion = _application.GetAppVersion(),
        .locale = LocaleExtensions::ToMarketId(LocalizationService::Instance().CurrentLanguage()),
        .operatingSystemName = _deviceInfo.ReadDeviceInfo(false).OSType,
    };
}

void SupportServiceHandler::OpenInBrowser(SupportLinks supportLink)
{
    const auto open = [this, supportLink](const std::string& body, const HttpResponse&) {
        const auto link = SupportUrlResponseModel::FromJson(body).GetLink(supportLink);
        // A missing link skips the browser and raises the error. Once the browser has taken the
        // link, nothing more is heard of the page, so the view counts as closed at once and
        // OnSupportViewLoaded is not raised on this path.
        if (link && UrlOpener::Instance().Open(*link))
            OnSupportViewClosed.Emit();
        else
            OnSupportViewError.Emit();
    };
    _network->Request(DescribeClient().ToJson(), _backendUrl, {this, open},
                      {this, [this] { OnSupportViewError.Emit(); }});
}

} // namespace Zavrinto::Game
