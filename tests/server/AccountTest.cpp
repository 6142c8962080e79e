/*
 * Drives a running server from outside, over HTTP and the socket, and checks who may log in, what
 * a new password ends, when credentials expire and how socket frames are answered. The fixture's
 * helpers build the request bodies and hand back raw answers, so a test can check a refusal as
 * easily as a success. A login yields a session and a login token, a startup call made with that
 * session yields the passcode, and the passcode opens the socket. Much of what follows checks that
 * one of these cannot stand in for another.
 */
#include "engine/assets/Resources.h"
#include "engine/storage/Files.h"
#include "game/devtools/ServerConfig.h"
#include "schema/modules/socketserver.pb.h"
#include "server/storage/Database.h"
#include "tests/server/support/ServerTest.h"
#include "zavcore/network/StompMessage.h"

namespace Testing {
namespace {

using namespace Zavrinto::Core;
using testing::ElementsAre;
using testing::HasSubstr;

class AccountTest : public ServerTest {
protected:
    // Starting here gives the test bodies a running server and the account in me without any setup
    // of their own.
    AccountTest() { Start(); }

    // The network decides how the token is read: "name:password" for ZAVRINTO_PORTAL, the
    // masterLoginToken of an earlier login for MASTER_TOKEN, and for a social network the token
    // that Connect attached. The answer stays raw because many tests expect a 403 here.
    RawAnswer LogIn(const std::string& network, const std::string& token, const RawHeaders& headers = {})
    {
        return PostJson("/core/api/account/play", PortalPlayPayload{.network = network, .token = token}.ToJson(),
                        headers);
    }

    /// Without an install key, as older games connect.
    RawAnswer Connect(const Login& player, const std::string& token, const std::string& network = "GOOGLE_PLAY",
                      const std::string& installKey = {})
    {
        // Two credentials travel together: authToken and network say whose account it is,
        // newAuthToken and newNetwork are the login to attach to it.
        const PortalSocialConnectPayload payload{.authToken = player.masterLoginToken,
                                                 .network = "MASTER_TOKEN",
                                                 .newAuthToken = token,
                                                 .newNetwork = network,
                                                 .installKey = installKey};
        return PostJson("/core/api/account/social/connect", payload.ToJson());
    }

    // The token both names the account and marks the game that asks, which decides what outlives a
    // new password. An empty name keeps the present one: after a change with an empty name,
    // me.name still logs in.
    RawAnswer Update(const std::string& token, const std::string& name, const std::string& password,
                     const std::string& installKey = {})
    {
        const PortalUpdateAccountPayload payload{.authToken = token,
                                                 .network = "MASTER_TOKEN",
                                                 .password = password,
                                                 .username = name,
                                                 .installKey = installKey};
        return PostJson("/core/api/account/portal/update", payload.ToJson());
    }

    static int AccountIn(const RawAnswer& answer) { return Login::FromJson(answer.Body).accountId; }
    /// None for a refused login.
    static std::vector<std::string> NetworksOf(const RawAnswer& answer)
    {
        return Login::FromJson(answer.Body).socialLogins.value_or(std::vector<std::string>());
    }
    static std::string ErrorIn(const RawAnswer& answer)
    {
        return PortalErrorResponsePayload::FromJson(answer.Body).error;
    }

    // Sends one frame and reads exactly one back. If a frame causes two answers, the second waits
    // for the caller's next Receive. On a closed socket value() throws, so tests that expect a
    // close call Receive themselves.
    static StompMessage Exchange(RawSocket& socket, const std::string& command, StompHeaderMap headers)
    {
        socket.Send(StompMessage(command, std::move(headers)).ToString());
        return StompMessage::FromMessage(socket.Receive().value());
    }
};

TEST_F(AccountTest, LogsInByPasswordOrMasterTokenAfterARestartAndByNothingElse)
{
    // Both accounts exist before the restart, so the logins below must work from what the server
    // stored.
    const Login other = Register();
    Restart();

    EXPECT_EQ(AccountIn(LogIn("ZAVRINTO_PORTAL", me.name + ":" + me.password)), me.accountId);
    EXPECT_EQ(AccountIn(LogIn("MASTER_TOKEN", other.masterLoginToken)), other.accountId);

    // Near misses, mostly a real secret in the wrong place: another account's password, a session
    // id offered as a login token, a login token under an unknown network. The quoted entry has to
    // be taken as a plain name that nobody has. All get the same error, so a refusal does not tell
    // which half was wrong.
    const std::pair<std::string, std::string> wrong[] = {
        {"ZAVRINTO_PORTAL", me.name + ":" + other.password},
        {"ZAVRINTO_PORTAL", me.name + ":"},
        {"ZAVRINTO_PORTAL", "' OR '1'='1:" + me.password},
        {"MASTER_TOKEN", me.sessionId},
        {"MASTER_TOKEN", ""},
        {"ADMIN_TOKEN", me.masterLoginToken},
        {"GOOGLE_PLAY", "never connected"},
    };
    for (const auto& [network, token] : wrong) {
        const RawAnswer answer = LogIn(network, token);
        EXPECT_EQ(answer.Status, 403) << network << " " << token;
        EXPECT_EQ(ErrorIn(answer), "CREDENTIALS_INVALID");
    }
}

TEST_F(AccountTest, StoresNoSecretInTheClear)
{
    // The social token and the install key have to reach the server before the file is searched,
    // or their absence from it would prove nothing.
    const std::string passcode = Saved<SocketLoginResponse>().token();
    Connect(me, "a social token");
    const PortalPlayPayload login{
        .network = "ZAVRINTO_PORTAL", .token = me.name + ":" + me.password, .installKey = "an install key"};
    ASSERT_EQ(PostJson("/core/api/account/play", login.ToJson()).Status, 200);
    // The server is destroyed first, so the file is read after its last write.
    server.reset();

    const std::string stored = Engine::Files::Read(options.DataFolder / "server.db").value();
    // The name and the Argon2id prefix must be found. Without these two checks an empty or wrong
    // file would pass the search for secrets below.
    EXPECT_THAT(stored, HasSubstr(me.name));
    EXPECT_THAT(stored, HasSubstr("$argon2id$"));
    for (const std::string& secret : {me.password, me.sessionId, me.masterLoginToken, passcode,
                                      std::string("a social token"), std::string("an install key")})
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
}

TEST_F(AccountTest, UrlsFollowTheHostHeader)
{
    // The answer's url repeats the host that the client used, so a game that came by name goes on
    // by name and one that came by address and port goes on by those.
    const auto urlFor = [&](const std::string& host) {
        return Login::FromJson(LogIn("MASTER_TOKEN", me.masterLoginToken, {{"Host", host}}).Body).url;
    };
    EXPECT_EQ(urlFor("brimvale.localhost"), "http://brimvale.localhost");
    const std::string direct = "127.0.0.1:" + std::to_string(server->Port());
    EXPECT_EQ(urlFor(direct), "http://" + direct);
    EXPECT_EQ(Login::FromJson(LogIn("MASTER_TOKEN", me.masterLoginToken).Body).url, server->Url());
    EXPECT_EQ(Saved<SocketLoginResponse>().url(), "ws://brimvale.localhost/socket");
}

TEST_F(AccountTest, ASocialLoginBelongsToOneAccountUntilDisconnected)
{
    const Login other = Register();
    ASSERT_EQ(Connect(me, "token").Status, 200);
    EXPECT_THAT(NetworksOf(LogIn("GOOGLE_PLAY", "token")), ElementsAre("GOOGLE_PLAY"));
    // The account already has a login of this network, so a second one gets an error of its own,
    // different from the one for a token that belongs to somebody else.
    EXPECT_EQ(ErrorIn(Connect(me, "second token")), "ACCOUNT_CONFLICT_ALREADY_CONNECTED");

    // "Existing" means the account that asks and "new" the one that already holds the token: other
    // asks for me's token, so other.name comes first and me.name second.
    const auto conflict = PortalErrorResponsePayload::FromJson(Connect(other, "token").Body);
    EXPECT_EQ(conflict.error, "ACCOUNT_CONFLICT");
    EXPECT_EQ(conflict.existingAccountWorldDetails.at(0).text, other.name);
    EXPECT_EQ(conflict.newAccountWorldDetails.at(0).text, me.name);

    const PortalSocialDisconnectPayload disconnect{
        .authToken = me.masterLoginToken, .network = "MASTER_TOKEN", .networkToRemove = "GOOGLE_PLAY"};
    PostJson("/core/api/account/social/disconnect", disconnect.ToJson());
    EXPECT_EQ(LogIn("GOOGLE_PLAY", "token").Status, 403);
}

TEST_F(AccountTest, OnlyItsOwnerChangesAnAccountAndOnlyToAFreeName)
{
    const Login other = Register();
    // A session id is no proof of ownership here, although it belongs to the same account.
    EXPECT_EQ(ErrorIn(Update(me.sessionId, "Ada", "")), "CREDENTIALS_INVALID");
    EXPECT_EQ(ErrorIn(Update(me.masterLoginToken, other.name, "")), "NEW_CREDENTIALS_INVALID");
    // A colon in a name is refused because the portal token joins name and password with one.
    EXPECT_EQ(ErrorIn(Update(me.masterLoginToken, "A:da", "")), "NEW_CREDENTIALS_INVALID");

    // The password may hold colons, since the token splits at the first: "Ada:long: enough" gives
    // the name "Ada" and the password "long: enough".
    ASSERT_EQ(Update(me.masterLoginToken, "Ada", "long: enough").Status, 200);
    EXPECT_EQ(AccountIn(LogIn("ZAVRINTO_PORTAL", "Ada:long: enough")), me.accountId);
    EXPECT_EQ(LogIn("ZAVRINTO_PORTAL", "Ada:" + me.password).Status, 403);
}

TEST_F(AccountTest, ANewPasswordEndsEveryOtherGameOfTheAccountButNotTheOneThatChose)
{
    const Login other = Register();
    // A login by password starts another game of the same account. The login by token further down
    // carries on the game of the token it used, so it shares the fate of me. The passcode is
    // fetched now because this game can no longer ask for one after the change.
    const Login elsewhere = Login::FromJson(LogIn("ZAVRINTO_PORTAL", me.name + ":" + me.password).Body);
    const std::string elsewherePasscode = EntryOf<SocketLoginResponse>(Send(elsewhere, Call::Startup)).token();
    const Login byToken = Login::FromJson(LogIn("MASTER_TOKEN", me.masterLoginToken).Body);
    ASSERT_EQ(Update(me.masterLoginToken, "", "a new secret").Status, 200);

    // The game that chose goes on: its session, its token, and the token it keeps for the next start.
    EXPECT_NO_THROW(Send(me, Call::Startup));
    EXPECT_NO_THROW(Send(byToken, Call::Startup));
    EXPECT_EQ(AccountIn(LogIn("MASTER_TOKEN", byToken.masterLoginToken)), me.accountId);
    EXPECT_EQ(AccountIn(LogIn("MASTER_TOKEN", me.masterLoginToken)), me.accountId);
    EXPECT_EQ(AccountIn(LogIn("ZAVRINTO_PORTAL", me.name + ":a new secret")), me.accountId);

    // Each way back in is tried for the other game: its session, its login token, the old password
    // and the passcode it got earlier. One left working would let it stay after the change.
    EXPECT_THROW(Send(elsewhere, Call::Startup), std::runtime_error);
    EXPECT_EQ(LogIn("MASTER_TOKEN", elsewhere.masterLoginToken).Status, 403);
    EXPECT_EQ(LogIn("ZAVRINTO_PORTAL", me.name + ":" + me.password).Status, 403);
    RawSocket socket(server->Port());
    EXPECT_EQ(Exchange(socket, "CONNECT", {{"passcode", elsewherePasscode}}).Command(), "ERROR");
    // A different account must notice nothing, which shows that the cut is made by account and not
    // across the whole server.
    EXPECT_NO_THROW(Send(other, Call::Startup));
}

TEST_F(AccountTest, ANewPasswordEndsTheSocialLoginsThatOtherGamesConnected)
{
    // Someone with a login token of another game connects a login of their own.
    const Login stolen = Login::FromJson(LogIn("ZAVRINTO_PORTAL", me.name + ":" + me.password).Body);
    ASSERT_EQ(Connect(stolen, "made up", "FACEBOOK").Status, 200);
    ASSERT_EQ(Connect(me, "mine").Status, 200);
    // Proves that the login worked before the change. Otherwise the 403 below could come from a
    // login that was never attached.
    ASSERT_EQ(AccountIn(LogIn("FACEBOOK", "made up")), me.accountId);
    ASSERT_EQ(Update(me.masterLoginToken, "", "a new secret").Status, 200);

    EXPECT_EQ(LogIn("FACEBOOK", "made up").Status, 403);
    const RawAnswer mine = LogIn("GOOGLE_PLAY", "mine");
    EXPECT_EQ(AccountIn(mine), me.accountId);
    EXPECT_THAT(NetworksOf(mine), ElementsAre("GOOGLE_PLAY"));
}

TEST_F(AccountTest, ANewPasswordKeepsTheSocialLoginsThatItsOwnInstallConnectedAtAnEarlierStart)
{
    const std::string mine = "the key of this install";
    ASSERT_EQ(Connect(me, "mine", "GOOGLE_PLAY", mine).Status, 200);
    // Another install of the account, and a thief with this install's login token of that start but not its key.
    const Login elsewhere = Login::FromJson(LogIn("ZAVRINTO_PORTAL", me.name + ":" + me.password).Body);
    ASSERT_EQ(Connect(elsewhere, "theirs", "FACEBOOK", "the key of another install").Status, 200);
    ASSERT_EQ(Connect(me, "stolen", "GAME_CENTER").Status, 200);

    // The next start of this install logs in by password, as every start does, and chooses a new password.
    const Login next = Login::FromJson(LogIn("ZAVRINTO_PORTAL", me.name + ":" + me.password).Body);
    // This start is a different game from the one that connected "mine", so the install key alone
    // links them. FACEBOOK carries another key, and GAME_CENTER carries none and came from the
    // earlier game, so both end.
    ASSERT_EQ(Update(next.masterLoginToken, "", "a new secret", mine).Status, 200);
    const RawAnswer social = LogIn("GOOGLE_PLAY", "mine");
    EXPECT_EQ(AccountIn(social), me.accountId);
    EXPECT_THAT(NetworksOf(social), ElementsAre("GOOGLE_PLAY"));
    EXPECT_EQ(LogIn("FACEBOOK", "theirs").Status, 403);
    EXPECT_EQ(LogIn("GAME_CENTER", "stolen").Status, 403);

    // A game that names no install keeps only what it connected itself, as before.
    ASSERT_EQ(Update(next.masterLoginToken, "", "another secret").Status, 200);
    // The game in next connected nothing itself, so without the key it loses even the login that
    // the key kept a moment ago.
    EXPECT_EQ(LogIn("GOOGLE_PLAY", "mine").Status, 403);
}

TEST_F(AccountTest, ANewPasswordChosenWithTheInstallsKeyKeepsOnlyWhatThatKeyConnected)
{
    // A thief with the login token of the player's current game, but not the install's key.
    const std::string mine = "the key of this install";
    ASSERT_EQ(Connect(me, "stolen", "GAME_CENTER").Status, 200);
    ASSERT_EQ(Connect(me, "mine", "GOOGLE_PLAY", mine).Status, 200);
    // The token used here also connected GAME_CENTER, yet that login ends. Once a key is given,
    // the key decides and the game no longer counts. Without a key, a login connected by the same
    // game would have stayed.
    ASSERT_EQ(Update(me.masterLoginToken, "", "a new secret", mine).Status, 200);

    EXPECT_EQ(LogIn("GAME_CENTER", "stolen").Status, 403);
    EXPECT_THAT(NetworksOf(LogIn("GOOGLE_PLAY", "mine")), ElementsAre("GOOGLE_PLAY"));
}

TEST_F(AccountTest, AnInstallKeyThatIsNotTextIsRefused)
{
    // The bodies are put together by hand, because the payload types can hold only text as the
    // key. The two fragments lack their braces: the opening one is added at each call and the
    // closing one comes with the key, so 123 ends the body with ,"installKey":123}.
    const std::string login = R"("network":"ZAVRINTO_PORTAL","token":")" + me.name + ":" + me.password + "\"";
    const std::string owner = R"("authToken":")" + me.masterLoginToken + R"(","network":"MASTER_TOKEN")";
    // Null is refused like the other types, so a client without a key has to leave the field out
    // or send text.
    for (const std::string key : {"123", "true", "null", "[\"k\"]", "{}"}) {
        SCOPED_TRACE(key);
        const std::string installKey = R"(,"installKey":)" + key + "}";
        EXPECT_EQ(PostJson("/core/api/account/play", "{" + login + installKey).Status, 422);
        EXPECT_EQ(PostJson("/core/api/account/social/connect",
                           "{" + owner + R"(,"newAuthToken":"t","newNetwork":"FACEBOOK")" + installKey)
                      .Status,
                  422);
        EXPECT_EQ(
            PostJson("/core/api/account/portal/update", "{" + owner + R"(,"password":"a new secret")" + installKey)
                .Status,
            422);
    }
    // The refused requests must have changed nothing: the login "t" was not attached and the old
    // password still holds.
    EXPECT_EQ(LogIn("FACEBOOK", "t").Status, 403);
    EXPECT_EQ(LogIn("ZAVRINTO_PORTAL", me.name + ":" + me.password).Status, 200);
}

TEST_F(AccountTest, ANewPasswordClosesTheSocketsOfEveryOtherGameOfTheAccount)
{
    const Login elsewhere = Login::FromJson(LogIn("ZAVRINTO_PORTAL", me.name + ":" + me.password).Body);
    // Takes a game from startup to a subscribed socket. SUBSCRIBE asks for no receipt here, so the
    // first frame back is already the greeting. A failed ASSERT leaves just this lambda and the
    // test goes on.
    const auto subscribed = [&](RawSocket& socket, const Login& game) {
        const std::string passcode = EntryOf<SocketLoginResponse>(Send(game, Call::Startup)).token();
        ASSERT_EQ(Exchange(socket, "CONNECT", {{"passcode", passcode}}).Command(), "CONNECTED");
        ASSERT_EQ(Exchange(socket, "SUBSCRIBE", {{"destination", "/queue/"}})["X-SocketServer-Method"], "connected");
    };
    RawSocket mine(server->Port());
    RawSocket theirs(server->Port());
    subscribed(mine, me);
    subscribed(theirs, elsewhere);
    ASSERT_EQ(Update(me.masterLoginToken, "", "a new secret").Status, 200);

    // A line in the town's channel goes to every socket of the speaker's account that is still open.
    mine.Send(StompMessage("SEND", R"({"message":"Still here","customData":{}})",
                           {{"X-SocketServer-Plugin", "chat"},
                            {"X-SocketServer-Method", "send"},
                            {"X-SocketServer-Topic", "guild-1"},
                            {"receipt", "1"}})
                  .ToString());
    // The receipt for the sent line comes before the line itself, so the two reads must stay in
    // this order.
    EXPECT_EQ(StompMessage::FromMessage(mine.Receive().value()).Command(), "RECEIPT");
    EXPECT_THAT(StompMessage::FromMessage(mine.Receive().value()).Body(), HasSubstr("Still here"));
    // Nothing at all arrives here, neither the chat line nor a parting frame, just the end of the
    // connection.
    EXPECT_EQ(theirs.Receive(), std::nullopt);

    // Without a socket of the game that chose, the one closed is the player's last, whose farewell is booked too.
    EXPECT_EQ(Exchange(mine, "DISCONNECT", {{"receipt", "2"}}).Command(), "RECEIPT");
    // The first socket has signed off, so this one is alone when the password changes. It belongs
    // to a fresh login by password, a different game from the one whose token signs the change,
    // and so it is closed.
    RawSocket last(server->Port());
    subscribed(last, Login::FromJson(LogIn("ZAVRINTO_PORTAL", me.name + ":a new secret").Body));
    ASSERT_EQ(Update(me.masterLoginToken, "", "another secret").Status, 200);
    EXPECT_EQ(last.Receive(), std::nullopt);
}

TEST_F(AccountTest, SessionsAndLoginTokensExpire)
{
    const auto sessionWorks = [&](const Login& login) {
        return SendHttp(server->Port(), "POST", "/core/api/account/support", "{}",
                        {{"X-AUTH-TOKEN", login.sessionId}, {"Content-Type", "application/json"}})
                   .Status == 200;
    };
    // Sessions are good for 29 days and gone after 31, so the limit may move between these two
    // without breaking the test.
    Wait(29 * 24 * 3600);
    EXPECT_TRUE(sessionWorks(me));
    Wait(2 * 24 * 3600);
    EXPECT_FALSE(sessionWorks(me));
    EXPECT_THROW(Send(me, Call::Startup), std::runtime_error);

    // An expired session does not take the login token with it: on day 31 the token still opens a
    // new session.
    const Login again = Login::FromJson(LogIn("MASTER_TOKEN", me.masterLoginToken).Body);
    EXPECT_TRUE(sessionWorks(again));
    // Now the first token is 211 days old and the second 180. The first was last used 180 days ago
    // as well, so its refusal shows that age counts from the issue and that using a token does not
    // extend it. The password has no such limit.
    Wait(180 * 24 * 3600);
    EXPECT_EQ(LogIn("MASTER_TOKEN", me.masterLoginToken).Status, 403);
    EXPECT_EQ(AccountIn(LogIn("MASTER_TOKEN", again.masterLoginToken)), me.accountId);
    EXPECT_EQ(AccountIn(LogIn("ZAVRINTO_PORTAL", me.name + ":" + me.password)), me.accountId);
}

TEST_F(AccountTest, TokensAndSocialLoginsFromBeforeGamesStillLogIn)
{
    ASSERT_EQ(Connect(me, "old").Status, 200);
    server.reset();
    {
        // Dropping the columns gives the file the shape it had before games and installs were
        // recorded. The server must be gone before this, and the inner scope closes this
        // connection again before the restart opens the file.
        Zavrinto::Server::Database old(options.DataFolder / "server.db");
        old.Execute("ALTER TABLE tokens DROP COLUMN game");
        old.Execute("ALTER TABLE tokens DROP COLUMN issued");
        old.Execute("ALTER TABLE social_logins DROP COLUMN game");
        old.Execute("ALTER TABLE social_logins DROP COLUMN install");
    }
    Restart();
    EXPECT_NO_THROW(Send(me, Call::Startup));
    EXPECT_EQ(AccountIn(LogIn("MASTER_TOKEN", me.masterLoginToken)), me.accountId);
    EXPECT_EQ(AccountIn(LogIn("GOOGLE_PLAY", "old")), me.accountId);
    // A new login has to be stored as well, so reading the old rows is not enough for the
    // restarted server.
    ASSERT_EQ(Connect(me, "new", "FACEBOOK").Status, 200);
}

TEST_F(AccountTest, EveryGameCallNeedsASession)
{
    using Zavrinto::Game::RequestMapping;
    std::vector<std::pair<std::string, std::string>> calls{{"POST", "/core/api/account/support"},
                                                           {"GET", "/core/api/crm/contents?locale=en_US"}};
    const RawHeaders session{{"X-AUTH-TOKEN", me.sessionId}};
    // With a session both calls answer properly. That pins the 403s below on the missing session
    // and not on a wrong path or method.
    EXPECT_THAT(PostJson(calls[0].second, "{}", session).Body, HasSubstr(server->Url() + "/support?"));
    EXPECT_EQ(SendHttp(server->Port(), "GET", calls[1].second, "", session).Body, "[]");

    // The game's endpoints come from the mapping itself, so one that is added there is checked
    // here without a change to this test.
    for (const auto& endpoint : RequestMapping::Endpoints())
        calls.emplace_back(RequestMapping::NameOf(endpoint.Method), endpoint.Path);
    for (const auto& [method, path] : calls) {
        // An empty token stands for no login at all. The login token is real but in the wrong
        // place: it has to be traded for a session first.
        for (const std::string& token : {std::string(), me.masterLoginToken})
            EXPECT_EQ(SendHttp(server->Port(), method, path, "", {{"X-AUTH-TOKEN", token}}).Status, 403) << path;
    }
}

TEST_F(AccountTest, ThePagesForTheBrowserNeedNoLoginAndComeInEnglishAndGerman)
{
    const std::pair<std::string, std::string> pages[] = {
        {"/portal/en/agb", "Nutzungsbedingungen"},
        {"/portal/en/privacy", "Datenschutzhinweis"},
        {"/survey/form?player_id=1&market_id=en&game_id=KSR", "Umfrage"}};
    // No token is sent. The German words are looked for under the /en/ paths too, because one page
    // carries both languages. A POST gets 405, so these pages can only be read.
    for (const auto& [target, german] : pages) {
        const RawAnswer page = SendHttp(server->Port(), "GET", target, "");
        EXPECT_EQ(page.Status, 200) << target;
        EXPECT_THAT(page.Body, HasSubstr("Brimvale Town: ")) << target;
        EXPECT_THAT(page.Body, HasSubstr(german)) << target;
        EXPECT_EQ(SendHttp(server->Port(), "POST", target, "").Status, 405) << target;
    }
    // The gem packs show a price, so the terms must not say that nothing in the shop has one.
    EXPECT_THAT(SendHttp(server->Port(), "GET", "/portal/en/agb", "").Body,
                testing::AllOf(HasSubstr("takes no money and gives no gems"), HasSubstr("nimmt kein Geld")));
}

TEST(LocalServerTest, IsTheDevelopersLocalServerWhenStartedWithoutFlags)
{
    using namespace Zavrinto;
    // Needs no running server: it compares the address in the game's own server list with the port
    // the server takes by default. Whoever changes one must change the other, or the game would
    // look for the local server in the wrong place. The check against end() has to come before the
    // entry is used.
    const auto servers =
        Game::ServerConfig::Parse(Engine::Resources::LoadText(Game::ServerConfig::ResourcesPath).value());
    const auto local = std::ranges::find(servers, "Local", &Game::ServerInfo::ServerName);
    ASSERT_NE(local, servers.end());
    EXPECT_EQ(local->MasterUrl, "http://127.0.0.1:" + std::to_string(Server::LocalServer::DefaultPort));
}

TEST_F(AccountTest, TheSocketGreetsASubscriberAndAnswersEveryFrame)
{
    RawSocket socket(server->Port());
    const std::string passcode = Saved<SocketLoginResponse>().token();
    // The client offers heartbeats and the server declines by leaving the header out of its
    // answer.
    const StompMessage connected = Exchange(socket, "CONNECT", {{"passcode", passcode}, {"heart-beat", "10,10"}});
    EXPECT_EQ(connected.Command(), "CONNECTED");
    EXPECT_FALSE(connected.HasHeader("heart-beat"));

    // With a receipt asked for, SUBSCRIBE brings two frames: the receipt, which Exchange returns,
    // and then the greeting, which is read separately.
    EXPECT_EQ(Exchange(socket, "SUBSCRIBE", {{"destination", "/queue/"}, {"receipt", "1"}})["receipt-id"], "1");
    const auto greeting = StompMessage::FromMessage(socket.Receive().value());
    EXPECT_EQ(greeting["X-SocketServer-Plugin"], "chat");
    EXPECT_EQ(greeting["X-SocketServer-Method"], "connected");
    // The closing quote is left out on purpose of the match, so the public name has to begin with
    // the player's name but may go on after it.
    EXPECT_THAT(greeting.Body(), HasSubstr("\"public_name\":\"" + me.name));

    // A bare newline is a STOMP heartbeat and comes back as one, even though none were agreed on.
    socket.Send("\n");
    EXPECT_EQ(socket.Receive(), "\n");
    // An unknown plugin gives an error that carries the receipt's id, so the client can tell which
    // frame failed. The connection survives it, as the orderly DISCONNECT afterwards shows.
    const StompMessage error = Exchange(socket, "SEND", {{"X-SocketServer-Plugin", "nobody"}, {"receipt", "2"}});
    EXPECT_EQ(error.Command(), "ERROR");
    EXPECT_EQ(error["receipt-id"], "2");
    EXPECT_EQ(Exchange(socket, "DISCONNECT", {{"receipt", "3"}}).Command(), "RECEIPT");
}

TEST_F(AccountTest, TheSocketClosesOnAStrangerAndOnAnOversizedFrame)
{
    const std::string passcode = Saved<SocketLoginResponse>().token();
    // Two ways to be a stranger: a CONNECT with a session id in place of the passcode, and a valid
    // passcode on a SUBSCRIBE sent before any CONNECT. Both get an ERROR frame and then the close,
    // so each needs a socket of its own.
    for (const auto& [command, token] : {std::pair{"CONNECT", me.sessionId}, std::pair{"SUBSCRIBE", passcode}}) {
        RawSocket socket(server->Port());
        EXPECT_EQ(Exchange(socket, command, {{"passcode", token}}).Command(), "ERROR");
        EXPECT_EQ(socket.Receive(), std::nullopt);
    }

    RawSocket socket(server->Port());
    Exchange(socket, "CONNECT", {{"passcode", passcode}});
    // This sender is already connected, so it is the frame that ends the connection. Unlike the
    // strangers above, it gets no ERROR frame first.
    socket.Send(std::string(40'000, 'x'));
    EXPECT_EQ(socket.Receive(), std::nullopt);
}

} // namespace
} // namespace Testing
