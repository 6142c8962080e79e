/*
 * Decides what the player sees when a call fails in HTTP, and which statuses let it be sent again.
 * `HandleHttpError` and `IsSentAgain` sort the same codes: 503 shows nothing and may be sent
 * again, while 403 and 500 show a reload popup and may not. Status 0 does both, an alert and
 * another try. A code moved in one switch therefore needs a look at the other.
 */
#include "game/network/HttpErrorService.h"

#include "game/integration/localization/Loca.h"
#include "game/ui/alerts/AlertMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {
namespace {

// Unscoped on a 64-bit base, so the names serve as case labels for the plain integer status. 0 is
// no HTTP status but a call that got no response.
enum HttpStatus : std::int64_t {
    NoAnswer = 0,
    BadRequest = 400,
    InvalidCredentials = 401,
    NotAuthenticated = 403,
    Timeout = 408,
    Maintenance = 503
};

} // namespace

using Modules::ReconnectReason;

void HttpErrorService::HandleHttpError(const std::string& error, const Core::HttpResponse& response)
{
    switch (response.StatusCode) {
    case NoAnswer: HandleConnectionLost(); break;
    case NotAuthenticated: ShowReloadPopup(Loca::GetText(LocaKeys::Base::ErrorMessage::NotAuthenticated)); break;
    case BadRequest:
    case InvalidCredentials:
    case Timeout:
    case Maintenance:
        // The call goes out again with the next one.
        break;
    default:
        ShowReloadPopup(Engine::Format("Network error: ErrorCode: {0} errorString:{1} ErrorResponse: {2}",
                                       response.StatusCode, error, response.Body.value_or("")));
    }
}

bool HttpErrorService::IsSentAgain(std::int64_t statusCode)
{
    switch (statusCode) {
    case NoAnswer:
    case BadRequest:
    case InvalidCredentials:
    case Timeout:
    case Maintenance: return true;
    default: return false;
    }
}

// The batch handler also calls this directly once its retries are used up, since `HandleHttpError`
// would stay silent for a status such as 503.
void HttpErrorService::HandleConnectionLost()
{
    _hub.Publish(AlertMessages::ShowAlertMessage{
        .HeadlineText = Loca::GetText(LocaKeys::Base::ErrorMessage::ConnectionLostHeader),
        .MessageText = Loca::GetText(LocaKeys::Base::ErrorMessage::ConnectionLostBody),
        .ButtonText = Loca::GetText(LocaKeys::Base::Generic::Reload),
        .ButtonAction = ReloadAction(ReconnectReason::ConnectionLost),
    });
}

void HttpErrorService::ShowReloadPopup(std::string message)
{
    _hub.Publish(AlertMessages::ShowErrorMessage{
        .MessageText = std::move(message),
        .ButtonText = Loca::GetText(LocaKeys::Base::Generic::Reload),
        .ButtonAction = ReloadAction(ReconnectReason::Error),
    });
}

Engine::Callback<> HttpErrorService::ReloadAction(ReconnectReason reason)
{
    return {this, [this, reason] { _application.Reload(reason); }};
}

} // namespace Zavrinto::Game
