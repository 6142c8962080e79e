#include "server/accounts/CoreApi.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Strings.h"
#include "server/Backend.h"
#include "server/accounts/InfoPages.h"
#include "server/accounts/Secrets.h"
#include "server/chat/ShownText.h"
#include "server/ledger/NewPlayer.h"
#include "zavcore/json/Json.h"
#include "zavcore/portal/AuthToken.h"
#include "zavcore/portal/PortalPayloads.h"

#include <exception>
#include <nlohmann/json.hpp>

namespace Zavrinto::Server {

using namespace Core;

namespace {

constexpr char GameId[] = "brimvaletown";
constexpr char MarketId[] = "en";
constexpr int WorldId = 1;
constexpr std::size_t MaxEmailLength = 254;
constexpr std::size_t MinPasswordLength = 8;
/// Checks of one login in all, against a hash that keeps changing under it, before it gives up without counting.
constexpr int PasswordChecks = 3;
/// Most bytes of the name that a login gives. Any form of a stored name that settles to it (decomposed, or with
/// letters that compose to others) takes at most three and a half times its bytes, so this leaves room for spaces
/// that settling trims besides.
constexpr std::size_t MostLoginNameBytes = 4 * NameBook::MostBytes;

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

HttpAnswer TooMany(std::string text)
{
    return Failure(HttpStatus::TooManyRequests, PortalErrorCode::UNKNOWN, std::move(text));
}

/// A browser sends a form as text without asking first, but asks a page's server before it sends JSON elsewhere.
bool IsJson(std::string_view contentType)
{
    constexpr std::string_view Json = ContentTypes::Json;
    const std::string media = Engine::Strings::Trim(contentType.substr(0, contentType.find(';')));
    return media.size() == Json.size() && std::ranges::equal(media, Json, [](unsigned char character, char expected) {
               return std::tolower(character) == expected;
           });
}

/// An install is named by a secret, so a value that is not text is refused rather than read as one.
void RequireTextInstallKey(std::string_view body)
{
    const auto document = Json::Parse(body);
    if (document.is_object() && document.contains("installKey") && !document["installKey"].is_string())
        throw std::invalid_argument("The JSON value 'installKey' is not a text.");
}

/// Hands `work` (a password hash or check) to a worker thread, and answers with `then` on the server's thread. The
/// login of an install that the name knows may wait where others may not.
template <class Result>
Reply AfterHash(Backend& backend, std::function<Result()> work, std::function<Reply(Backend&, Result)> then,
                bool knownInstall = false)
{
    if (auto busy = backend.Guard.StartHash(knownInstall))
        return TooMany(*busy);
    // The waiting slot goes back when the answer is done with, however it ends: also when its Finish never runs.
    std::shared_ptr<void> slot(nullptr, [&backend](void*) { backend.Guard.EndHash(); });
    using Outcome = std::variant<std::monostate, Result, std::exception_ptr>;
    const auto outcome = std::make_shared<Outcome>();
    return SlowAnswer{.Work =
                          [outcome, work = std::move(work)] {
                              try {
                                  *outcome = work();
                              } catch (...) {
                                  *outcome = std::current_exception();
                              }
                          },
                      .Finish =
                          [&backend, outcome, slot, then = std::move(then)]() mutable {
                              slot.reset();
                              if (const auto* failure = std::get_if<std::exception_ptr>(outcome.get()))
                                  std::rethrow_exception(*failure);
                              return then(backend, std::get<Result>(std::move(*outcome)));
                          }};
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

/// The name as it is stored, or the refusal that says what is wrong with it. Empty keeps the name.
NameCheck UsableName(Backend& backend, int accountId, std::string_view wanted)
{
    if (wanted.empty())
        return {};
    NameCheck check = backend.Names.Check(NameKind::Player, wanted, accountId);
    if (check && check.Name.find(':') != std::string::npos)
        check.Refusal = "A player's name cannot hold a colon, which ends the name at a login.";
    else if (check && backend.Accounts.FindByName(check.Name).value_or(accountId) != accountId)
        check.Refusal = NameBook::TakenRefusal(NameKind::Player);
    return check;
}

/// The name that a login gives, settled as a rename settles it, so that it is found as it is stored and as nothing
/// else. A name that an older server stored as it was given is still found as it was given (those were shorter than
/// names are now). Nothing when it can be no name at all, or is longer than a stored name can be: such a name is
/// neither settled nor looked up, and no run of wrong passwords keeps it.
std::optional<std::string> LoginName(const AccountStore& accounts, const std::string& given)
{
    if (given.size() > MostLoginNameBytes)
        return std::nullopt;
    auto settled = ShownText::SettledName(given);
    if ((!settled || !accounts.FindByName(*settled)) && accounts.FindByName(given))
        return given;
    if (settled && settled->size() > NameBook::MostBytes)
        return std::nullopt;
    return settled;
}

/// A name and password of the account server, or nothing for any other token and for a name that can be none.
std::optional<std::pair<std::string, std::string>> PasswordLogin(const AccountStore& accounts,
                                                                 const PortalPlayPayload& payload)
{
    const std::size_t colon = payload.token.find(':');
    if (Engine::ParseEnum<AuthNetwork>(payload.network) != AuthNetwork::ZAVRINTO_PORTAL || colon == std::string::npos)
        return std::nullopt;
    auto name = LoginName(accounts, payload.token.substr(0, colon));
    if (!name)
        return std::nullopt;
    return std::pair(std::move(*name), payload.token.substr(colon + 1));
}

/// By a token, which is fast to check. There are no test or admin tokens.
std::optional<int> Identify(const AccountStore& accounts, std::string_view network, std::string_view token)
{
    if (IsMasterToken(network))
        return accounts.FindByToken(token, TokenKind::Login);
    if (IsSocial(network))
        return accounts.FindBySocialToken(network, token);
    return std::nullopt;
}

/// Only the master token may change an account. Its holder is the account and the game that asks.
template <class Payload>
std::optional<TokenHolder> IdentifyOwner(const AccountStore& accounts, const Payload& payload)
{
    return IsMasterToken(payload.network) ? accounts.FindHolder(payload.authToken, TokenKind::Login) : std::nullopt;
}

/// A login by master token goes on the game of that token; any other starts one.
PortalPlayResponsePayload StartSession(AccountStore& accounts, const Account& account, const HttpRequest& request,
                                       std::string_view masterToken = {})
{
    std::string session = accounts.IssueToken(account.Id, TokenKind::Session, masterToken);
    std::string login = accounts.IssueToken(account.Id, TokenKind::Login, session);
    return {.gameId = GameId,
            .marketId = MarketId,
            .worldId = WorldId,
            .accountId = account.Id,
            .name = account.Name,
            .nickname = account.Name,
            .guest = account.IsGuest,
            .url = "http://" + request.Host,
            .sessionId = std::move(session),
            .masterLoginToken = std::move(login),
            .socialLogins = accounts.ConnectedNetworks(account.Id)};
}

HttpAnswer MakeAccount(Backend& backend, const HttpRequest& request, const std::string& password,
                       const std::string& passwordHash, const std::string& installKey)
{
    const auto account =
        backend.Accounts.Create(passwordHash, backend.Options.Accounts.GuestNames,
                                [&](std::string_view name) { return backend.Names.Taken(NameKind::Player, name, 0); });
    if (!account)
        return Failure(HttpStatus::Conflict, PortalErrorCode::UNKNOWN, "No made-up name is left for a new account.");
    backend.Ledgers.Save(NewPlayer::Create(backend.Catalogue, account->Id, backend.Options.Clock()));
    // The game that made the account logs in to it by password at its next start: a stranger who closes the new name
    // meanwhile must not keep it out.
    if (!installKey.empty())
        backend.Accounts.KnowInstall(account->Id, installKey);

    PortalPlayResponsePayload session = StartSession(backend.Accounts, *account, request);
    session.password = password;
    session.firstLogin = true;
    return Success(session.ToJson());
}

Reply Register(Backend& backend, const HttpRequest& request)
{
    // Only the install's secret matters here, but a malformed one must make no account.
    const auto payload = PortalDirectPlayPayload::FromJson(request.Body);
    RequireTextInstallKey(request.Body);
    if (auto refused = backend.Guard.AdmitRegistration(request.Peer))
        return TooMany(*refused);

    std::string password = Secrets::NewToken();
    return AfterHash<std::string>(
        backend, [password] { return Secrets::HashPassword(password); },
        [request, password, installKey = payload.installKey](Backend& backend, const std::string& hash) {
            return MakeAccount(backend, request, password, hash, installKey);
        });
}

/// A password login, and the install that makes it: its key, and whether the account knows it.
struct PasswordTry {
    std::string Name;
    std::string Password;
    std::string InstallKey;
    bool KnownInstall = false;
};

/// Checks the password against the hash that the name has now. A hash that changed meanwhile is checked in turn, since
/// only a password found wrong against the stored hash may count against the name; a name that went meanwhile is
/// refused without counting. `check` goes with the answer: dropped without a verdict, it counts for nothing.
Reply CheckPassword(Backend& backend, const HttpRequest& request, const PasswordTry& login,
                    std::shared_ptr<AccountGuard::PasswordCheck> check, int checksLeft)
{
    const auto stored = backend.Accounts.FindPassword(login.Name);
    if (!stored)
        return InvalidCredentials();
    return AfterHash<bool>(
        backend, [hash = stored->Hash, password = login.Password] { return Secrets::VerifyPassword(hash, password); },
        [request, login, stored, check, checksLeft](Backend& backend, bool matches) -> Reply {
            if (backend.Accounts.FindPassword(login.Name) != stored) {
                if (checksLeft > 1)
                    return CheckPassword(backend, request, login, check, checksLeft - 1);
                return TooMany("The password changed during the login. Try again in a moment.");
            }
            if (!matches) {
                check->Wrong();
                return InvalidCredentials();
            }
            check->Good();
            if (!login.InstallKey.empty())
                backend.Accounts.KnowInstall(stored->AccountId, login.InstallKey);
            return Success(StartSession(backend.Accounts, backend.Accounts.Get(stored->AccountId), request).ToJson());
        },
        login.KnownInstall);
}

/// A name that does not exist is refused at once and counts as a wrong password of that name: it costs no hash, and so
/// it takes nothing from the logins that need one. The logins of an install that the account knows are counted on
/// their own, apart from the client's and from everyone else's guesses at the name; all others share the client's
/// limit and the limit in all. Names are no secret (chat and guilds show them), so the quicker answer to a name that
/// does not exist tells nothing that is kept.
Reply LogInByPassword(Backend& backend, const HttpRequest& request, PasswordTry login)
{
    AccountGuard& guard = backend.Guard;
    const auto stored = backend.Accounts.FindPassword(login.Name);
    login.KnownInstall =
        stored && !login.InstallKey.empty() && backend.Accounts.KnowsInstall(stored->AccountId, login.InstallKey);
    const std::string install = login.KnownInstall ? Secrets::Digest(login.InstallKey) : std::string();
    if (auto refused = login.KnownInstall ? guard.AdmitInstallLogin(install) : guard.AdmitLogin(request.Peer))
        return TooMany(*refused);
    if (!stored) {
        if (auto refused = guard.TryUnknownName(login.Name))
            return TooMany(*refused);
        return InvalidCredentials();
    }

    auto admitted = guard.AdmitPasswordTry(login.Name, install);
    if (const auto* refused = std::get_if<std::string>(&admitted))
        return TooMany(*refused);
    // Refused here, the check goes without a verdict and counts for nothing.
    auto check = std::get<std::shared_ptr<AccountGuard::PasswordCheck>>(std::move(admitted));
    if (!login.KnownInstall) {
        if (auto refused = guard.AdmitStrangersCheck())
            return TooMany(*refused);
    }
    return CheckPassword(backend, request, login, std::move(check), PasswordChecks);
}

Reply LogIn(Backend& backend, const HttpRequest& request)
{
    const auto payload = PortalPlayPayload::FromJson(request.Body);
    RequireTextInstallKey(request.Body);
    if (auto password = PasswordLogin(backend.Accounts, payload))
        return LogInByPassword(backend, request, {password->first, password->second, payload.installKey});

    if (auto refused = backend.Guard.AdmitLogin(request.Peer))
        return TooMany(*refused);
    const auto accountId = Identify(backend.Accounts, payload.network, payload.token);
    if (!accountId)
        return InvalidCredentials();
    const std::string_view masterToken = IsMasterToken(payload.network) ? payload.token : std::string_view();
    return Success(StartSession(backend.Accounts, backend.Accounts.Get(*accountId), request, masterToken).ToJson());
}

Reply ConnectSocialAccount(Backend& backend, const HttpRequest& request)
{
    AccountStore& accounts = backend.Accounts;
    const auto payload = PortalSocialConnectPayload::FromJson(request.Body);
    RequireTextInstallKey(request.Body);
    const auto owner = IdentifyOwner(accounts, payload);
    if (!owner)
        return InvalidCredentials();
    const int accountId = owner->AccountId;
    if (!IsSocial(payload.newNetwork) || payload.newAuthToken.empty())
        return InvalidNewCredentials("That is no token of a social network.");

    const auto holderId = accounts.FindBySocialToken(payload.newNetwork, payload.newAuthToken);
    if (holderId == accountId)
        return Success();
    if (holderId) {
        return Failure(HttpStatus::Conflict, PortalErrorCode::ACCOUNT_CONFLICT, "Another account has this login.",
                       {.existingAccountWorldDetails = {{WorldId, accounts.Get(accountId).Name}},
                        .newAccountWorldDetails = {{WorldId, accounts.Get(*holderId).Name}}});
    }
    if (std::ranges::count(accounts.ConnectedNetworks(accountId), payload.newNetwork) > 0) {
        return Failure(HttpStatus::Conflict, PortalErrorCode::ACCOUNT_CONFLICT_ALREADY_CONNECTED,
                       "The account has another login of this network.");
    }

    accounts.Connect(*owner, payload.newNetwork, payload.newAuthToken, payload.installKey);
    return Success();
}

Reply DisconnectSocialAccount(Backend& backend, const HttpRequest& request)
{
    const auto payload = PortalSocialDisconnectPayload::FromJson(request.Body);
    const auto owner = IdentifyOwner(backend.Accounts, payload);
    if (!owner)
        return InvalidCredentials();

    backend.Accounts.Disconnect(owner->AccountId, payload.networkToRemove);
    return Success();
}

/// An empty field stays as it is. A new password is hashed first, and then everything is checked again; it ends every
/// other game of the account: its tokens, its open sockets, and its social logins but those that were connected on
/// the installation that chose it.
Reply ChangeAccount(Backend& backend, const HttpRequest& request, const std::optional<std::string>& passwordHash)
{
    AccountStore& accounts = backend.Accounts;
    const auto payload = PortalUpdateAccountPayload::FromJson(request.Body);
    RequireTextInstallKey(request.Body);
    const auto owner = IdentifyOwner(accounts, payload);
    if (!owner)
        return InvalidCredentials();
    const int accountId = owner->AccountId;
    const NameCheck name = UsableName(backend, accountId, payload.username);
    if (!name)
        return InvalidNewCredentials(name.Refusal);
    if (!payload.password.empty() && payload.password.size() < MinPasswordLength)
        return InvalidNewCredentials("The password is too short.");
    if (payload.email.size() > MaxEmailLength)
        return InvalidNewCredentials("The address is too long.");
    if (!payload.password.empty() && !passwordHash) {
        if (auto refused = backend.Guard.AdmitPasswordChange(accountId))
            return TooMany(*refused);
        return AfterHash<std::string>(
            backend, [password = payload.password] { return Secrets::HashPassword(password); },
            [request](Backend& backend, const std::string& hash) { return ChangeAccount(backend, request, hash); });
    }

    if (!name.Name.empty()) {
        accounts.SetName(accountId, name.Name);
        backend.Names.Hold(NameKind::Player, accountId, name.Name);
    }
    if (!payload.email.empty())
        accounts.SetEmail(accountId, payload.email);
    if (passwordHash) {
        accounts.SetPassword(accountId, *passwordHash);
        backend.Sockets.EndOtherGames(accountId,
                                      accounts.EndOtherGames(accountId, payload.authToken, payload.installKey));
    }
    return Success();
}

Reply UpdateAccount(Backend& backend, const HttpRequest& request)
{
    return ChangeAccount(backend, request, std::nullopt);
}

/// The links may open in a browser, which knows nothing of the game's name for this server. Each has a query because
/// the client appends to it.
Reply GiveSupportLinks(Backend&, const HttpRequest& request)
{
    const std::string site = "http://" + request.LocalAddress;
    return Success(Json::ToText({{"link", site + "/support?game=" + GameId},
                                 {"privacy_management", site + "/support/privacy?game=" + GameId}}));
}

Reply ListCampaigns(Backend&, const HttpRequest&)
{
    return Success("[]");
}

Reply Acknowledge(Backend&, const HttpRequest&)
{
    return Success();
}

template <const char* Text>
Reply ShowPage(Backend&, const HttpRequest&)
{
    return HttpAnswer{HttpStatus::Ok, Text};
}

/// The pages for the browser are answered at once.
template <HttpAnswer (*Show)(Backend&, const HttpRequest&)>
Reply AtOnce(Backend& backend, const HttpRequest& request)
{
    return Show(backend, request);
}

enum class Access { Anyone, Session };

struct Route {
    std::string_view Method;
    std::string_view Path;
    Access Needs;
    Reply (*Handle)(Backend&, const HttpRequest&);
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
    {"GET", InfoPages::TermsPath, Access::Anyone, &AtOnce<&InfoPages::ShowTerms>},
    {"GET", InfoPages::PrivacyPath, Access::Anyone, &AtOnce<&InfoPages::ShowPrivacyNotice>},
    {"GET", InfoPages::SurveyFormPath, Access::Anyone, &AtOnce<&InfoPages::ShowSurveyForm>},
};

/// Runs `handle` as one transaction, committed only for a 200. A slow answer writes nothing until its Finish, which
/// runs as a transaction of its own.
Reply InTransaction(Backend& backend, const std::function<Reply()>& handle)
{
    try {
        Transaction transaction(backend.Storage);
        Reply reply = handle();
        if (auto* slow = std::get_if<SlowAnswer>(&reply)) {
            slow->Finish = [&backend, finish = std::move(slow->Finish)] { return InTransaction(backend, finish); };
        } else if (std::get<HttpAnswer>(reply).Status == HttpStatus::Ok) {
            transaction.Commit();
        }
        return reply;
    } catch (const std::invalid_argument& malformed) {
        return Failure(HttpStatus::Unprocessable, PortalErrorCode::UNKNOWN, malformed.what());
    }
}

} // namespace

std::optional<Reply> CoreApi::TryAnswer(Backend& backend, const HttpRequest& request)
{
    const Route* route = std::ranges::find(Routes, request.Path, &Route::Path);
    if (route == std::end(Routes))
        return std::nullopt;
    if (route->Method != request.Method)
        return Failure(HttpStatus::MethodNotAllowed, PortalErrorCode::UNKNOWN, "The method is wrong.");
    if (route->Needs == Access::Session && !backend.Accounts.FindByToken(request.SessionToken, TokenKind::Session))
        return InvalidCredentials();
    if (route->Method == "POST" && !IsJson(request.ContentType))
        return Failure(HttpStatus::UnsupportedMediaType, PortalErrorCode::UNKNOWN,
                       "The body must be application/json.");

    return InTransaction(backend, [&] { return route->Handle(backend, request); });
}

} // namespace Zavrinto::Server
