#include "server/accounts/CoreApi.h"

#include "engine/core/EnumNames.h"
#include "server/Backend.h"
#include "server/accounts/InfoPages.h"
#include "server/accounts/Secrets.h"
#include "server/ledger/NewPlayer.h"
#include "zavcore/json/Json.h"
#include "zavcore/portal/AuthToken.h"
#include "zavcore/portal/PortalPayloads.h"

#include <nlohmann/json.hpp>

namespace Zavrinto::Server {

using namespace Core;

namespace {

constexpr char GameId[] = "brimvaletown";
constexpr char MarketId[] = "en";
constexpr int WorldId = 1;
constexpr std::size_t MaxNameLength = 32;
constexpr std::size_t MaxEmailLength = 254;
constexpr std::size_t MinPasswordLength = 8;

constexpr char SupportPage[] = "Brimvale Town support\n\n"
                               "This game runs on a server on your own computer, so there is no help desk behind it.\n"
                               "Your town is saved in the game's data folder. Copy that folder to keep a backup.\n";
constexpr char PrivacyPage[] = "Brimvale Town privacy\n\n"
                               "This server keeps your account and your town on your own computer, and nothing else.\n"
                               "Delete the game's data folder to erase them.\n";

HttpAnswer Success(std::string json = "{}")
{
    return {HttpStatus::Ok, std::move(json), ContentTypes::Json};
}

HttpAnswer Failure(HttpStatus status, PortalErrorCode code, std::string text, PortalErrorResponsePayload error = {})
{
    error.errorCode = code;
    error.error = Engine::EnumName(code);
    error.errorText = std::move(text);
    return {status, error.ToJson(), ContentTypes::Json};
}

HttpAnswer InvalidCredentials()
{
    return Failure(HttpStatus::Forbidden, PortalErrorCode::CREDENTIALS_INVALID, "The credentials are not valid.");
}

HttpAnswer InvalidNewCredentials(std::string text)
{
    return Failure(HttpStatus::Unprocessable, PortalErrorCode::NEW_CREDENTIALS_INVALID, std::move(text));
}

bool IsSocial(std::string_view networkName)
{
    const auto network = Engine::ParseEnum<AuthNetwork>(networkName);
    return network == AuthNetwork::FACEBOOK || network == AuthNetwork::GOOGLE_PLUS ||
           network == AuthNetwork::GAME_CENTER || network == AuthNetwork::GOOGLE_PLAY;
}

bool IsMasterToken(std::string_view networkName)
{
    return Engine::ParseEnum<AuthNetwork>(networkName) == AuthNetwork::MASTER_TOKEN;
}

bool IsUsableName(std::string_view name)
{
    return name.size() <= MaxNameLength && std::ranges::none_of(name, [](unsigned char character) {
               return character == ':' || std::iscntrl(character);
           });
}

/// There are no test or admin tokens.
std::optional<int> Identify(const AccountStore& accounts, std::string_view network, std::string_view token)
{
    if (IsMasterToken(network))
        return accounts.FindByToken(token, TokenKind::Login);
    if (IsSocial(network))
        return accounts.FindBySocialToken(network, token);

    const std::size_t colon = token.find(':');
    if (Engine::ParseEnum<AuthNetwork>(network) != AuthNetwork::ZAVRINTO_PORTAL || colon == std::string_view::npos)
        return std::nullopt;
    return accounts.FindByPassword(token.substr(0, colon), token.substr(colon + 1));
}

/// Only the master token may change an account.
template <class Payload>
std::optional<int> IdentifyOwner(const AccountStore& accounts, const Payload& payload)
{
    return IsMasterToken(payload.network) ? accounts.FindByToken(payload.authToken, TokenKind::Login) : std::nullopt;
}

PortalPlayResponsePayload StartSession(AccountStore& accounts, const Account& account, const HttpRequest& request)
{
    return {.gameId = GameId,
            .marketId = MarketId,
            .worldId = WorldId,
            .accountId = account.Id,
            .name = account.Name,
            .nickname = account.Name,
            .guest = account.IsGuest,
            .url = "http://" + request.Host,
            .sessionId = accounts.IssueToken(account.Id, TokenKind::Session),
            .masterLoginToken = accounts.IssueToken(account.Id, TokenKind::Login),
            .socialLogins = accounts.ConnectedNetworks(account.Id)};
}

HttpAnswer Register(Backend& backend, const HttpRequest& request)
{
    // Nothing in it matters here, but a malformed one must make no account.
    PortalDirectPlayPayload::FromJson(request.Body);

    const std::string password = Secrets::NewToken();
    const Account account = backend.Accounts.Create(password);
    backend.Ledgers.Save(NewPlayer::Create(backend.Catalogue, account.Id, backend.Options.Clock()));

    PortalPlayResponsePayload session = StartSession(backend.Accounts, account, request);
    session.password = password;
    session.firstLogin = true;
    return Success(session.ToJson());
}

HttpAnswer LogIn(Backend& backend, const HttpRequest& request)
{
    const auto payload = PortalPlayPayload::FromJson(request.Body);
    const auto accountId = Identify(backend.Accounts, payload.network, payload.token);
    if (!accountId)
        return InvalidCredentials();
    return Success(StartSession(backend.Accounts, backend.Accounts.Get(*accountId), request).ToJson());
}

HttpAnswer ConnectSocialAccount(Backend& backend, const HttpRequest& request)
{
    AccountStore& accounts = backend.Accounts;
    const auto payload = PortalSocialConnectPayload::FromJson(request.Body);
    const auto accountId = IdentifyOwner(accounts, payload);
    if (!accountId)
        return InvalidCredentials();
    if (!IsSocial(payload.newNetwork) || payload.newAuthToken.empty())
        return InvalidNewCredentials("That is no token of a social network.");

    const auto holderId = accounts.FindBySocialToken(payload.newNetwork, payload.newAuthToken);
    if (holderId == accountId)
        return Success();
    if (holderId) {
        return Failure(HttpStatus::Conflict, PortalErrorCode::ACCOUNT_CONFLICT, "Another account has this login.",
                       {.existingAccountWorldDetails = {{WorldId, accounts.Get(*accountId).Name}},
                        .newAccountWorldDetails = {{WorldId, accounts.Get(*holderId).Name}}});
    }
    if (std::ranges::count(accounts.ConnectedNetworks(*accountId), payload.newNetwork) > 0) {
        return Failure(HttpStatus::Conflict, PortalErrorCode::ACCOUNT_CONFLICT_ALREADY_CONNECTED,
                       "The account has another login of this network.");
    }

    accounts.Connect(*accountId, payload.newNetwork, payload.newAuthToken);
    return Success();
}

HttpAnswer DisconnectSocialAccount(Backend& backend, const HttpRequest& request)
{
    const auto payload = PortalSocialDisconnectPayload::FromJson(request.Body);
    const auto accountId = IdentifyOwner(backend.Accounts, payload);
    if (!accountId)
        return InvalidCredentials();

    backend.Accounts.Disconnect(*accountId, payload.networkToRemove);
    return Success();
}

/// An empty field stays as it is.
HttpAnswer UpdateAccount(Backend& backend, const HttpRequest& request)
{
    AccountStore& accounts = backend.Accounts;
    const auto payload = PortalUpdateAccountPayload::FromJson(request.Body);
    const auto accountId = IdentifyOwner(accounts, payload);
    if (!accountId)
        return InvalidCredentials();
    if (!IsUsableName(payload.username) || accounts.FindByName(payload.username).value_or(*accountId) != accountId)
        return InvalidNewCredentials("The name is taken or cannot be used.");
    if (!payload.password.empty() && payload.password.size() < MinPasswordLength)
        return InvalidNewCredentials("The password is too short.");
    if (payload.email.size() > MaxEmailLength)
        return InvalidNewCredentials("The address is too long.");

    if (!payload.username.empty())
        accounts.SetName(*accountId, payload.username);
    if (!payload.email.empty())
        accounts.SetEmail(*accountId, payload.email);
    if (!payload.password.empty())
        accounts.SetPassword(*accountId, payload.password);
    return Success();
}

/// The links may open in a browser, which knows nothing of the game's name for this server. Each has a query because
/// the client appends to it.
HttpAnswer GiveSupportLinks(Backend&, const HttpRequest& request)
{
    const std::string site = "http://" + request.LocalAddress;
    return Success(Json::ToText({{"link", site + "/support?game=" + GameId},
                                 {"privacy_management", site + "/support/privacy?game=" + GameId}}));
}

HttpAnswer ListCampaigns(Backend&, const HttpRequest&)
{
    return Success("[]");
}

HttpAnswer Acknowledge(Backend&, const HttpRequest&)
{
    return Success();
}

template <const char* Text>
HttpAnswer ShowPage(Backend&, const HttpRequest&)
{
    return {HttpStatus::Ok, Text};
}

enum class Access { Anyone, Session };

struct Route {
    std::string_view Method;
    std::string_view Path;
    Access Needs;
    HttpAnswer (*Handle)(Backend&, const HttpRequest&);
};

constexpr Route Routes[] = {
    {"POST", "/core/api/account/direct-play", Access::Anyone, &Register},
    {"POST", "/core/api/account/play", Access::Anyone, &LogIn},
    {"POST", "/core/api/account/social/connect", Access::Anyone, &ConnectSocialAccount},
    {"POST", "/core/api/account/social/disconnect", Access::Anyone, &DisconnectSocialAccount},
    {"POST", "/core/api/account/portal/update", Access::Anyone, &UpdateAccount},
    {"POST", "/core/api/account/support", Access::Session, &GiveSupportLinks},
    {"GET", "/core/api/crm/contents", Access::Session, &ListCampaigns},
    {"POST", "/core/api/crm/content/shown", Access::Session, &Acknowledge},
    {"POST", "/core/api/crm/content/accept", Access::Session, &Acknowledge},
    {"POST", "/core/api/crm/content/reject", Access::Session, &Acknowledge},
    {"GET", "/support", Access::Anyone, &ShowPage<SupportPage>},
    {"GET", "/support/privacy", Access::Anyone, &ShowPage<PrivacyPage>},
    {"GET", InfoPages::TermsPath, Access::Anyone, &InfoPages::ShowTerms},
    {"GET", InfoPages::PrivacyPath, Access::Anyone, &InfoPages::ShowPrivacyNotice},
    {"GET", InfoPages::SurveyFormPath, Access::Anyone, &InfoPages::ShowSurveyForm},
};

} // namespace

std::optional<HttpAnswer> CoreApi::TryAnswer(Backend& backend, const HttpRequest& request)
{
    const Route* route = std::ranges::find(Routes, request.Path, &Route::Path);
    if (route == std::end(Routes))
        return std::nullopt;
    if (route->Method != request.Method)
        return Failure(HttpStatus::MethodNotAllowed, PortalErrorCode::UNKNOWN, "The method is wrong.");
    if (route->Needs == Access::Session && !backend.Accounts.FindByToken(request.SessionToken, TokenKind::Session))
        return InvalidCredentials();

    try {
        Transaction transaction(backend.Storage);
        HttpAnswer answer = route->Handle(backend, request);
        if (answer.Status == HttpStatus::Ok)
            transaction.Commit();
        return answer;
    } catch (const std::invalid_argument& malformed) {
        return Failure(HttpStatus::Unprocessable, PortalErrorCode::UNKNOWN, malformed.what());
    }
}

} // namespace Zavrinto::Server
