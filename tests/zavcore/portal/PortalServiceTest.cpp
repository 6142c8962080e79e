/*
 * Runs the account portal client against a loopback server: registering, logging in, storing
 * credentials, changing an account and reporting failures. The portal's events write into one
 * outcome string, which is read and emptied after a Step has delivered the answer. Several tests
 * restart the application in between and install the services anew, because what has been stored
 * must outlive the objects that stored it. Secrets in the sample data share a recognisable text,
 * so files and log lines can be searched for leaks.
 */
#include "engine/core/EnumNames.h"
#include "engine/core/Exceptions.h"
#include "engine/storage/Files.h"
#include "tests/engine/support/LoopbackPeer.h"
#include "tests/engine/support/NetworkWait.h"
#include "tests/zavcore/support/CoreTest.h"
#include "zavcore/device_info/DeviceInfoInstaller.h"
#include "zavcore/json/Json.h"
#include "zavcore/network/NetworkInstaller.h"
#include "zavcore/portal/IPortalService.h"
#include "zavcore/portal/PortalInstaller.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Zavrinto::Core;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

constexpr char Prefix[] = "master";
// Each secret value contains "s3cret", which the searches below rely on. The list of social logins
// holds one unknown name to show that it is skipped.
constexpr char NewGuest[] = R"({"name":"guest1","password":"s3cret-pw","masterLoginToken":"s3cret-token",
    "sessionId":"s3cret-session","worldId":12,"accountId":7,"url":"http://game","novelty":[1],
    "privacySettings":{"acceptedAttributionEvents":true},"socialLogins":["GOOGLE_PLAY","PIGEON"]})";

class PortalServiceTest : public CoreTest {
protected:
    PortalServiceTest() { Install(); }

    // Has to run again after Restart(), since the portal pointer and the event handlers belong to
    // the earlier context.
    void Install()
    {
        RunInLockstepWithNetwork();
        Context().Install<NetworkInstaller>();
        Context().Install<PortalInstaller>();
        Context().Install<DeviceInfoInstaller>();
        portal = &Context().Resolve<IPortalService>();
        portal->SetMasterServer(peer.Url("/api"), Prefix);

        // Registration and login errors share this format, so one expected text can serve for
        // both.
        const auto noteError = [this](PortalErrorCode code, const std::string& text) {
            outcome += Engine::EnumName(code) + ": " + text;
        };
        portal->OnRegisterSuccess.Add(this, [this] { outcome += "registered"; });
        portal->OnLoginSuccess.Add(this, [this] { outcome += "logged in"; });
        portal->OnRegisterError.Add(this, noteError);
        portal->OnLoginError.Add(this, noteError);
    }

    std::string Outcome()
    {
        Step();
        return std::exchange(outcome, {});
    }

    std::string Register(PeerAnswer answer = {200, NewGuest})
    {
        peer.Route("/api/account/direct-play", answer);
        // A world id of -1 means that no world is chosen and is sent as an empty string.
        portal->Register(Locale::de_DE, "1.2.3", -1);
        return Outcome();
    }

    std::string Login(const AuthToken& token, PeerAnswer answer)
    {
        peer.Route("/api/account/play", answer);
        portal->Login(token, Locale::en_US, "1.2.3", 12);
        return Outcome();
    }

    std::string Stored() const
    {
        // Without stored credentials this yields "||", as all three parts are empty.
        const Credentials stored = portal->LoadCredentials(Prefix).value_or(Credentials());
        return stored.Username + "|" + stored.Password + "|" + stored.MasterLoginToken;
    }

    LoopbackPeer peer;
    IPortalService* portal = nullptr;
    std::string outcome;
};

TEST_F(PortalServiceTest, RegistersAndLogsInFromTheStoredCredentialsAfterARestart)
{
    // Headers added by the caller are sent along with the content type that the client sets
    // itself.
    portal->AddHeader("Authorization", "Basic abc");
    ASSERT_EQ(Register(), "registered");
    const SessionInfoPtr session = portal->CurrentSessionInfo();
    EXPECT_EQ(session->AccountId, 7);
    EXPECT_TRUE(session->PrivacySettings.acceptedAttributionEvents);
    EXPECT_EQ(session->SocialLogins, std::vector{AuthNetwork::GOOGLE_PLAY});
    const PeerRequest request = peer.Requests().at(0);
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(request.Header("Authorization"), "Basic abc");
    EXPECT_THAT(request.body, StartsWith(R"({"worldId":"","meta":{"clientVersion":"1.2.3","deviceHardware":"BV-100",)"
                                         R"("deviceName":"Brimvale Desktop","locale":"de_DE","networkType":"wlan",)"));

    Restart();
    Install();
    // Credentials are kept per master prefix, so another prefix finds none.
    EXPECT_FALSE(portal->HasCredentials("another master"));
    const Credentials stored = portal->LoadCredentials(Prefix).value();
    EXPECT_EQ(stored.WorldId, 12);
    // The portal token is the stored name and password joined by a colon, as the request body
    // below shows.
    EXPECT_EQ(Login(stored.GetZavrintoPortalToken().value(), {200, NewGuest}), "logged in");
    EXPECT_THAT(peer.Requests().at(1).body,
                StartsWith(R"({"network":"ZAVRINTO_PORTAL","token":"guest1:s3cret-pw","worldId":"12","meta":{)"));

    // Directories are listed too and cannot be read as files, hence the empty text for them.
    // Anything readable must not contain a secret in plain form.
    for (const auto& file : std::filesystem::recursive_directory_iterator(DataPath()))
        EXPECT_THAT(Engine::Files::Read(file).value_or(""), Not(HasSubstr("s3cret"))) << file;
    EXPECT_THAT(LogLines(), ::testing::Each(Not(HasSubstr("s3cret"))));

    portal->DeleteCredentials(Prefix);
    EXPECT_FALSE(portal->LoadCredentials(Prefix));
}

TEST_F(PortalServiceTest, ALoginStoresOnlyWhatBelongsToItsAccount)
{
    struct Case {
        AuthToken token;
        std::string answer;
        std::string stored;
        std::string sessionToken;
    };
    const AuthToken master = AuthToken::CreateMasterLoginToken("used");
    // A login to the same account replaces just what the answer or the token brings and keeps the
    // rest, also when the password comes as null. Another account starts empty, so "other"
    // inherits neither password nor token. A login with an admin token leaves the store untouched.
    // The session takes the master token it was opened with, or else the one in the answer.
    const Case cases[] = {
        {master, R"("name":"guest1","masterLoginToken":"new")", "guest1|s3cret-pw|new", "used"},
        {master, R"("name":"guest1","password":null)", "guest1|s3cret-pw|s3cret-token", "used"},
        {AuthToken::CreateZavrintoPortalToken("guest1", "a:b"), R"("name":"guest1")", "guest1|a:b|s3cret-token", ""},
        {AuthToken::CreateGooglePlayToken("g:h"), R"("name":"other")", "other||", ""},
        {{"t", AuthNetwork::ADMIN_TOKEN}, R"("name":"x","masterLoginToken":"m")", "guest1|s3cret-pw|s3cret-token", "m"},
    };
    for (const auto& [token, answer, stored, sessionToken] : cases) {
        SCOPED_TRACE(answer);
        // Registers anew in each round, because the case before may have changed the stored
        // credentials.
        Register();
        EXPECT_EQ(Login(token, {200, R"({"sessionId":"s",)" + answer + "}"}), "logged in");
        EXPECT_EQ(Stored(), stored);
        EXPECT_EQ(portal->CurrentSessionInfo()->MasterLoginToken, sessionToken);
        // The answers name no social logins, and that must stay distinguishable from an empty
        // list.
        EXPECT_EQ(portal->CurrentSessionInfo()->SocialLogins, std::nullopt);
    }
}

TEST_F(PortalServiceTest, EveryFailureIsReportedAndLosesNothing)
{
    Register();
    const SessionInfoPtr session = portal->CurrentSessionInfo();
    const std::string unreadable = "UNKNOWN: The account server's answer could not be read.";
    // Error names are matched with their case, so "account_banned" is UNKNOWN but keeps its text.
    // An empty or unreadable error falls back to the HTTP status. A 200 fails as well if its body
    // is no usable session, as with the last account id, which exceeds 32 bits.
    const std::pair<PeerAnswer, std::string> cases[] = {
        {{403, R"({"error":"ACCOUNT_BANNED"})"}, "ACCOUNT_BANNED: ACCOUNT_BANNED"},
        {{400, R"({"error":"account_banned","errorCode":5})"}, "UNKNOWN: account_banned"},
        {{400, R"({"error":""})"}, "UNKNOWN: The server answered with HTTP status 400."},
        {{502, "<html>"}, "UNKNOWN: The server answered with HTTP status 502."},
        {{.fault = PeerFault::Drop}, "UNKNOWN: "},
        {{200, "<html>"}, unreadable},
        {{200, ""}, unreadable},
        {{200, "{}"}, unreadable},
        {{200, R"({"sessionId":"s","accountId":99999999999})"}, unreadable},
    };
    for (const auto& [answer, expected] : cases) {
        SCOPED_TRACE(answer.body);
        EXPECT_THAT(Register(answer), StartsWith(expected));
        EXPECT_THAT(Login(AuthToken::CreateMasterLoginToken("t"), answer), StartsWith(expected));
        // Neither the stored credentials nor the session object may change through a failure; the
        // session is compared by pointer.
        EXPECT_EQ(Stored(), "guest1|s3cret-pw|s3cret-token");
        EXPECT_EQ(portal->CurrentSessionInfo(), session);
    }
}

TEST_F(PortalServiceTest, ChangesTheAccountWithTheSessionsToken)
{
    Register();
    // A successful answer to these calls is not parsed, so any text will do.
    peer.RouteOthers([](const PeerRequest&) { return PeerAnswer{200, "ignored"}; });
    peer.Route("/api/account/social/connect", {409, R"({"error":"ACCOUNT_CONFLICT","additionalData":{"a":[]},
        "existingAccountWorldDetails":[{"worldId":1,"text":"mine"}],"newAccountWorldDetails":[{"text":"theirs"}]})"});
    portal->OnConnectAccountError.Add(this, [this](PortalErrorCode code, const PortalErrorResponsePayload& error) {
        outcome = fmt::format("{} {} {}", Engine::EnumName(code), error.existingAccountWorldDetails.at(0).text,
                              error.newAccountWorldDetails.at(0).text);
    });
    portal->OnDisconnectAccountSuccess.Add(this, [this] { outcome = "disconnected"; });
    portal->OnUpdateAccountSuccess.Add(this, [this] { outcome = "updated"; });
    const auto lastRequest = [&] { return peer.Requests().back().target + peer.Requests().back().body; };
    // The token is the one the session received at registration, not one passed in by the caller.
    const std::string login = R"({"authToken":"s3cret-token","network":"MASTER_TOKEN",)";

    portal->ConnectAccount(AuthToken::CreateGooglePlayToken("g"));
    EXPECT_EQ(Outcome(), "ACCOUNT_CONFLICT mine theirs");
    // The install key is random, so its form is checked first and its value is then used in the
    // expected bodies.
    const std::string install = Json::Parse(peer.Requests().back().body).value("installKey", "");
    EXPECT_THAT(install, ::testing::MatchesRegex("[0-9a-f]{48}"));
    EXPECT_EQ(lastRequest(), "/api/account/social/connect" + login +
                                 R"("newAuthToken":"g","newNetwork":"GOOGLE_PLAY","installKey":")" + install + "\"}");
    portal->DisconnectAccount(AuthNetwork::FACEBOOK);
    EXPECT_EQ(Outcome(), "disconnected");
    // Disconnecting sends no install key, unlike connecting and updating.
    EXPECT_EQ(lastRequest(), "/api/account/social/disconnect" + login + R"("networkToRemove":"FACEBOOK"})");
    portal->UpdateAccount("e", "p", "u");
    EXPECT_EQ(Outcome(), "updated");
    EXPECT_EQ(lastRequest(), "/api/account/portal/update" + login +
                                 R"("email":"e","password":"p","username":"u","installKey":")" + install + "\"}");
}

TEST_F(PortalServiceTest, NamesItsInstallByOneSecretThatOutlivesRestartsAndTheCredentials)
{
    Register();
    peer.RouteOthers([](const PeerRequest&) { return PeerAnswer{200, "{}"}; });
    const auto installNamed = [&] {
        portal->ConnectAccount(AuthToken::CreateGooglePlayToken("g"));
        Outcome();
        return Json::Parse(peer.Requests().back().body).value("installKey", "");
    };
    // A login by password names it too, at the first start as well; a login by a token has no need of it.
    const auto loginNamed = [&](const AuthToken& token) {
        Login(token, {200, NewGuest});
        return Json::Parse(peer.Requests().back().body).value("installKey", "");
    };
    EXPECT_EQ(loginNamed(AuthToken::CreateMasterLoginToken("t")), "");
    const std::string install = loginNamed(AuthToken::CreateZavrintoPortalToken("guest1", "s3cret-pw"));
    ASSERT_EQ(install.size(), 48u);
    // The key made at the login is used again by other calls, here by connecting an account and
    // below by registering.
    EXPECT_EQ(installNamed(), install);
    Register();
    EXPECT_EQ(Json::Parse(peer.Requests().back().body).value("installKey", ""), install);

    Restart();
    Install();
    // Deleting the credentials after the restart rules out that the key is kept as a part of them.
    portal->DeleteCredentials(Prefix);
    Register();
    EXPECT_EQ(installNamed(), install);
    portal->SetMasterServer(peer.Url("/api"), "another master");
    Register();
    // Each master server gets its own key, so two of them cannot recognise the same install by it.
    EXPECT_NE(installNamed(), install);

    for (const auto& file : std::filesystem::recursive_directory_iterator(DataPath()))
        EXPECT_THAT(Engine::Files::Read(file).value_or(""), Not(HasSubstr(install))) << file;
    EXPECT_THAT(LogLines(), ::testing::Each(Not(HasSubstr(install))));
}

TEST_F(PortalServiceTest, SendsNothingWithoutASessionOrAServer)
{
    Register();
    // Logging out ends the session, so each of the three calls that follow logs one error and
    // sends nothing.
    portal->Logout();
    portal->ConnectAccount(AuthToken::CreateGooglePlayToken("g"));
    portal->DisconnectAccount(AuthNetwork::GOOGLE_PLAY);
    portal->UpdateAccount("e", "p", "u");
    EXPECT_EQ(TakeErrors().size(), 3u);

    portal->SetMasterServer("", Prefix);
    // An empty server address is refused by an exception at the call and not through the error
    // event, so the outcome stays empty.
    EXPECT_THROW(portal->Register(Locale::en_US, "1", -1), Engine::InvalidOperationException);
    EXPECT_EQ(Outcome(), "");
    // The one request is the registration at the start.
    EXPECT_EQ(peer.Requests().size(), 1u);
}

} // namespace
} // namespace Testing
