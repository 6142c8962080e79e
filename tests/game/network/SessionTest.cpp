/*
 * Plays a session against a scripted peer, from the login over design and startup to the open web
 * socket, and then through lost lines, pauses and reloads. A test first stores credentials or a
 * social token and queues the peer's answers, then calls StartSession, or Connect where the way in
 * is not its subject. From there it presses alerts, answers questions or cuts sockets, and
 * compares statuses, request paths and STOMP frames. Order matters throughout: an answer or script
 * has to be in place before the step that asks for it.
 */
#include "engine/net/Network.h"
#include "engine/time/Time.h"
#include "game/design/IGameDefinitionService.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/network/session/ConnectAccountService.h"
#include "game/network/session/NetworkStateChart.h"
#include "game/network/session/NetworkStateEvents.h"
#include "modules/application/ApplicationMessages.h"
#include "modules/application/EngineApplicationStateMessages.h"
#include "schema/startup.pb.h"
#include "tests/engine/support/NetworkWait.h"
#include "tests/game/support/NetworkTest.h"
#include "tests/game/support/SampleDesign.h"
#include "tests/zavcore/support/StompScript.h"
#include "zavcore/feature_flags/IABCohortModel.h"
#include "zavcore/secure_data/SecureDataService.h"

namespace Testing {
namespace {

using namespace Zavrinto::Game;
using Zavrinto::Modules::ReconnectReason;
using enum NetworkStatus;
using Texts = std::vector<std::string>;

const std::string Register = "/account/direct-play";
const std::string Login = "/account/play";
const std::string Link = "/account/social/connect";
const std::string Design = "/game/gamedesign/";
const std::string Startup = "/game/startup/";
// RetryAt compares the beginning of the alert, so this covers longer texts that start the same
// way.
const std::string SessionFailed = "Authenticate Session Failed";
// The request gets no response whatsoever, in contrast to the answers below that carry an error
// status.
const PeerAnswer NoAnswer{.fault = PeerFault::Drop};
// A conflict that names the worlds of both accounts, which lets the client offer a choice. The
// "There" of the new account shows up again on a button as "Play remote Account: There".
const PeerAnswer TwoAccounts{.status = 409, .body = R"({"error": "ACCOUNT_CONFLICT",
    "existingAccountWorldDetails": [{"text": "Here"}], "newAccountWorldDetails": [{"text": "There"}]})"};

// A refusal as the portal words it: PortalError("UNKNOWN") has status 400 and the body {"error":
// "UNKNOWN"}.
PeerAnswer PortalError(const std::string& name)
{
    return {.status = 400, .body = R"({"error": ")" + name + "\"}"};
}

// Unlike a fixture that connects in SetUp, this one leaves the start to the test, because
// credentials and answers have to be prepared beforehand.
class SessionTest : public NetworkTest {
protected:
    // Must run before the session starts. The keys begin with the peer's address, so the stored
    // entries belong to this peer. An empty password with a master token leads to a login by
    // token, while with both present the password is used, as the "ada:secret" in a test below
    // shows.
    void StoreCredentials(const std::string& password, const std::string& masterToken)
    {
        Core::SecureDataService::Save(Peer.Url() + "SECURE_DATA_NAME_KEY", "ada");
        Core::SecureDataService::Save(Peer.Url() + "SECURE_DATA_PASSWORD_KEY", password);
        Core::SecureDataService::Save(Peer.Url() + "SECURE_DATA_MASTER_LOGIN_TOKEN", masterToken);
    }

    // Sets the token that the scripted sign-on has to offer. Its text "social" can be found again
    // in the login request.
    void SignInSocially() { Get<ScriptedSignOn>().Token = Core::AuthToken::CreateGooglePlayToken("social"); }

    /// Checks that the player faces this alert and nothing else, and presses its button.
    void RetryAt(const std::string& text)
    {
        EXPECT_EQ(Blockers, 0);
        ASSERT_EQ(Alerts.size(), 1u);
        // The list is emptied before the button is pressed, since pressing can raise the next
        // alert. That one is then alone in the list for the following call. The ASSERT above
        // protects the access to the first element, and a failure there leaves this helper but not
        // the calling test.
        const Alert alert = std::exchange(Alerts, {})[0];
        EXPECT_TRUE(alert.Text.starts_with(text)) << alert.Text;
        alert.Press();
        Settle();
    }

    // The flag picks a button and does not mean yes or no. In the choice between two accounts,
    // cancelling is what selects the remote one.
    void Reply(const std::string& headline, bool confirm)
    {
        ASSERT_EQ(Questions.size(), 1u);
        // Taken out before the action runs, because the answer may bring up a further question at
        // once.
        const auto question = std::exchange(Questions, {})[0];
        EXPECT_EQ(question.HeadlineText, headline);
        (confirm ? question.ConfirmAction : question.CancelAction)();
        Settle();
    }

    void ExpectInGame()
    {
        EXPECT_EQ(Status(), ConnectedToWebSocket);
        EXPECT_EQ(Blockers, 0);
        EXPECT_TRUE(Alerts.empty());
    }

    // Sends a MESSAGE frame over the socket whose JSON body has a type and the serialized bytes as
    // a string.
    void Push(const std::string& type, const std::string& bytes)
    {
        std::string body = R"({"type": ")" + type + R"(", "serialized": ")";
        for (const unsigned char byte : bytes)
            body += fmt::format("\\u{:04x}", byte);
        Peer.SendText(Core::StompMessage("MESSAGE", body + "\"}", {{"X-SocketServer-Plugin", "events"}}).ToString());
    }
};

// The full way in without stored credentials. Both recordings are set up before StartSession, so
// the first status changes are caught as well.
TEST_F(SessionTest, ANewPlayerRegistersDownloadsTheDesignAndStarts)
{
    const auto& changes = Record<NetworkMessages::NetworkStatusChangedMessage>();
    const auto& startups = Record<NetworkMessages::StartupRequestSuccessMessage>();
    Get<Core::IABCohortModel>().AddActiveAbTests({"b", "a"});
    StartSession();

    ExpectInGame();
    std::vector<NetworkStatus> statuses;
    for (const auto& change : changes)
        statuses.push_back(change.Status);
    // The message can repeat a status that has not changed, which is why two of them appear twice
    // in a row.
    EXPECT_EQ(statuses,
              (std::vector{WaitingForAuthentication, WaitingForAuthentication, Authenticated, WaitingForStartup,
                           WaitingForStartup, WaitingForWebSocketConnection, ConnectedToWebSocket}));
    EXPECT_EQ(startups.size(), 1u);
    EXPECT_EQ(TakePaths(), (Texts{Register, Design, Startup}));
    // Startup is the last of the three paths, so the last request holds the StartupRequest.
    const auto startup = Wire::Parse<StartupRequest>(Peer.Requests().back().body);
    // The names go out in the order in which they were added, "b" before "a", without being
    // sorted.
    EXPECT_EQ(Texts(startup.ab_test_names().begin(), startup.ab_test_names().end()), (Texts{"b", "a"}));
    EXPECT_EQ(ReceivedFrames(Peer, "CONNECT").at(0)["passcode"], "pass-1");
    EXPECT_EQ(DPL::CitiesDataProvider().GetDefaultCity()->EntityId, 5);
    EXPECT_EQ(Amount("resource.Premium"), 20);
}

// With a password stored, Login takes the place of Register. The design saved beforehand is
// announced by its checksum.
TEST_F(SessionTest, AReturningPlayerLogsInAndUsesTheCache)
{
    StoreCredentials("secret", "master-1");
    Get<IGameDefinitionService>().SaveRawData(SampleDesign().SerializeAsString(), "sample-1");
    StartSession();

    ExpectInGame();
    EXPECT_EQ(TakePaths(), (Texts{Login, Design, Startup}));
    // Requests are looked up by position, matching the paths above: 0 is the login and 1 the
    // design. TakePaths does not remove them from the peer.
    EXPECT_EQ(Core::PortalPlayPayload::FromJson(Peer.Requests()[0].body).token, "ada:secret");
    EXPECT_EQ(Wire::Parse<GameDesignRequest>(Peer.Requests()[1].body).checksum(), "sample-1");
    EXPECT_TRUE(DPL::CitiesDataProvider().GetDefaultCity());
}

// Goes through the failures in one chain without restarting the game, so leftovers of a failed
// attempt would disturb the next one.
TEST_F(SessionTest, EveryFailureOnTheWayInAlertsAndRetryStartsClean)
{
    // Each row has the path that fails, the answer it gets once and the error that is logged. The
    // empty GameDesignResponse is no transport failure: it sends the client to its cache, which is
    // empty here. In the last row the right StartupResponse is present, but as the second entry,
    // and that is not accepted.
    const std::tuple<std::string, PeerAnswer, std::string> failures[]{
        {Design, Answer({"Any(GameDesignResponse) {}"}), "There was no cached data"},
        {Design, NoAnswer, "GameDesignResponse failed"},
        {Design, {.status = 503}, "GameDesignResponse failed"},
        {Design, {.body = "<html>"}, "GameDesignResponse failed"},
        {Startup, NoAnswer, "StartupResponse failed"},
        {Startup, {.status = 500}, "StartupResponse failed"},
        {Startup, Answer({"Any(VoidResponse) {}"}), "StartupResponse failed"},
        {Startup, Answer({"Any(ServerTimeDTO) {}", "Any(StartupResponse) {}"}), "StartupResponse failed"},
    };
    // This first failure is needed to raise an alert, since the loop begins by pressing one.
    Peer.AnswerOnce(Register, NoAnswer);
    StartSession();

    for (const auto& [path, answer, error] : failures) {
        SCOPED_TRACE(error);
        TakePaths();
        Peer.AnswerOnce(path, answer);
        // Presses the alert left by the round before. The failure queued just above then raises
        // the alert for the next round, and the one from the last row is pressed after the loop.
        RetryAt(SessionFailed);
        EXPECT_TRUE(TakeError(error));
        // Clears whatever else the failure logged, so an error from this round cannot satisfy the
        // check in the next.
        TakeErrors();
        const Texts paths = TakePaths();
        // A failing design ends the attempt after two requests, the account request and the
        // design. A failing startup comes one request later.
        EXPECT_EQ(paths.size(), path == Design ? 2u : 3u);
        EXPECT_EQ(paths.back(), path);
    }
    RetryAt(SessionFailed);
    // Login instead of Register: the account made during the first retry was kept through the
    // failures that followed.
    EXPECT_EQ(TakePaths(), (Texts{Login, Design, Startup}));
    ExpectInGame();
}

// Fires the authentication event twice when it should have no effect, once while startup is still
// pending and once in the game.
TEST_F(SessionTest, ANewAttemptOnceTheLoginHasSucceededChangesNothing)
{
    PeerAnswer heldStartup = Answer({
        "Any(StartupResponse) { cities { cities {" + CityFields + "} } }",
        R"(Any(SocketLoginResponse) { token: "pass-1" url: ")" + Peer.SocketUrl() + "\" }",
    });
    // A held answer keeps the client in the startup phase for as long as the test needs.
    heldStartup.fault = PeerFault::Hold;
    Peer.AnswerOnce(Startup, heldStartup);
    const auto tryAgain = [&] {
        Get<NetworkStateChart>().TriggerEvent(NetworkStateEvents::TryToAuthenticateEvent);
        Settle();
    };

    // Each frame would wait for the held answer.
    Engine::Network::Instance().SetLockstep({});
    Get<NetworkStateChart>().StartStateMachine();
    // The third request is the startup. Firing the event earlier could hit a login still under
    // way, which is a different case.
    ASSERT_TRUE(Await(*this, [&] { return Peer.Requests().size() == 3; }));
    tryAgain();
    EXPECT_EQ(Status(), WaitingForStartup);

    Peer.ReleaseHeldAnswers();
    RunInLockstepWithNetwork();
    ASSERT_TRUE(Await(*this, [&] { return Status() == ConnectedToWebSocket; }));
    tryAgain();
    ExpectInGame();
    // Three requests and one opened socket prove that neither of the two events began a second way
    // in.
    EXPECT_EQ(TakePaths(), (Texts{Register, Design, Startup}));
    EXPECT_EQ(Peer.SocketOpenings().size(), 1u);
}

// The empty password makes the client log in with the master token. Four refusals are queued, one
// per attempt, and the fifth login gets the peer's usual answer, which is why Login is listed five
// times at the end.
TEST_F(SessionTest, EachRefusedLoginHasItsAlert)
{
    StoreCredentials("", "master-1");
    for (const char* error : {"ACCOUNT_BANNED", "WORLD_UNAVAILABLE", "CREDENTIALS_INVALID", "SOMETHING_NEW"})
        Peer.AnswerOnce(Login, PortalError(error));
    StartSession();

    RetryAt("You are banned");
    RetryAt(SessionFailed);
    RetryAt("Your master token login failed");
    // An unfamiliar error name is mapped to UNKNOWN and logged, and the player gets the general
    // alert. The error is there before the button is pressed, since the previous RetryAt already
    // triggered this login.
    EXPECT_TRUE(TakeError("Unhandled Login error: SOMETHING_NEW ErrorCode: UNKNOWN"));
    RetryAt(SessionFailed);
    ExpectInGame();
    EXPECT_EQ(TakePaths(), (Texts{Login, Login, Login, Login, Login, Design, Startup}));
}

// With a password the same CREDENTIALS_INVALID leads to another alert than with a master token,
// and its button asks for a reload instead of a new login.
TEST_F(SessionTest, ARefusedPasswordOffersAReload)
{
    StoreCredentials("wrong", "master-1");
    Peer.AnswerOnce(Login, PortalError("CREDENTIALS_INVALID"));
    StartSession();

    RetryAt("Zavrinto login failed");
    EXPECT_EQ(Reloads(), std::vector{ReconnectReason::Error});
}

// There is a stored name but nothing to prove it with, so the client gives up before it sends a
// request. Retrying meets the same state, hence the second alert that is still waiting.
TEST_F(SessionTest, CredentialsWithoutASecretAlertAndAreKept)
{
    StoreCredentials("", "");
    StartSession();
    RetryAt(SessionFailed);

    EXPECT_EQ(Alerts.size(), 1u);
    EXPECT_TRUE(TakeError("Neither Master token nor zavrinto token"));
    EXPECT_TRUE(Get<Core::IPortalService>().HasCredentials(Peer.Url()));
    EXPECT_EQ(TakePaths(), Texts{});
}

// Here the refused login raises no alert. The client registers a new account and then links it to
// the social one before it goes on with the design.
TEST_F(SessionTest, AnUnknownSocialLoginRegistersAndConnects)
{
    SignInSocially();
    Peer.AnswerOnce(Login, PortalError("CREDENTIALS_INVALID"));
    StartSession();

    ExpectInGame();
    EXPECT_EQ(TakePaths(), (Texts{Login, Register, Link, Design, Startup}));
}

// Login succeeds each time and Link is what fails. The six errors are used up in their listed
// order, one per attempt.
TEST_F(SessionTest, EveryConnectErrorHasAWayOn)
{
    StoreCredentials("secret", "master-1");
    SignInSocially();
    for (const char* error : {"CREDENTIALS_INVALID", "UNKNOWN", "ACCOUNT_CONFLICT", "ACCOUNT_BANNED",
                              "NEW_CREDENTIALS_INVALID", "ACCOUNT_CONFLICT_ALREADY_CONNECTED"})
        Peer.AnswerOnce(Link, PortalError(error));
    StartSession();

    RetryAt(SessionFailed);
    RetryAt(SessionFailed);
    // This belongs to ACCOUNT_CONFLICT, the third error, set off by the second retry. Its body
    // lacks the details of the two worlds, so no choice can be offered.
    EXPECT_TRUE(TakeError("had not all account data"));
    RetryAt(SessionFailed);
    RetryAt("You are banned");
    // Cancelling this question does not lead into the game. It ends in the general alert, and
    // retrying there reaches the sixth error.
    Reply("SSO Connect failed", false);
    RetryAt(SessionFailed);
    // Declining here does lead on, and the session starts with the account that is already logged
    // in.
    Reply("Account already connected", false);
    ExpectInGame();
    EXPECT_GT(Get<ScriptedSignOn>().SignOuts, 0);
}

// The remote account is chosen with the cancel button, and a warning then has to be confirmed
// before the switch takes place.
TEST_F(SessionTest, ChoosingTheRemoteAccountWarnsAndLogsInSocially)
{
    StoreCredentials("secret", "master-1");
    SignInSocially();
    Peer.AnswerOnce(Link, TwoAccounts);
    StartSession();

    EXPECT_EQ(Questions.at(0).CancelButtonText, "Play remote Account: There");
    Reply("Seems you have two accounts", false);
    Reply("Account warning", true);
    ExpectInGame();
    EXPECT_EQ(TakePaths(), (Texts{Login, Link, Login, Design, Startup}));
    // Request 2 is the second login. It carries the social token in place of the stored password.
    EXPECT_EQ(Core::PortalPlayPayload::FromJson(Peer.Requests()[2].body).token, "social");
}

// Linking is started here from a running game. The counter shows in which cases the caller's
// callback is run.
TEST_F(SessionTest, LinkingFromTheOptionsFinishesUnlessItFailsOrReloads)
{
    Connect();
    int finished = 0;
    const auto link = [&](PeerAnswer answer) {
        // Route sets a standing answer for the path, and the next call replaces it.
        Peer.Route(Link, std::move(answer));
        Get<ConnectAccountService>().StartLinkAccountFlow({this, [&] { ++finished; }});
        Settle();
    };

    // No social token has been set yet, so the flow ends as cancelled whatever the peer would
    // answer.
    link({});
    EXPECT_TRUE(Alerts.at(0).Text.ends_with("cancelled"));
    SignInSocially();
    link(PortalError("ACCOUNT_BANNED"));
    EXPECT_EQ(finished, 0);

    link({});
    link(PortalError("NEW_CREDENTIALS_INVALID"));
    // Nobody presses the alerts in this test, so they pile up and the number covers the four flows
    // so far.
    EXPECT_EQ(Alerts.size(), 2u);
    link(TwoAccounts);
    Reply("SSO Account conflict", true);
    // The counter was 0 before the last three flows, so a success, invalid new credentials and a
    // confirmed conflict have all reported back.
    EXPECT_EQ(finished, 3);

    link(PortalError("ACCOUNT_CONFLICT_ALREADY_CONNECTED"));
    Reply("Account already connected", true);
    EXPECT_FALSE(Get<Core::IPortalService>().HasCredentials(Peer.Url()));
    EXPECT_EQ(Reloads(), std::vector{ReconnectReason::Error});
    // The reload replaces the callback: credentials are gone, a reload was requested and the
    // counter has not moved.
    EXPECT_EQ(finished, 3);
}

// Three unusable pushes go out ahead of a good one: a wrong type, content that is no envelope, and
// an envelope in which the resource push comes second after a server time.
TEST_F(SessionTest, APushUpdatesTheModelAndABadOneIsDroppedSilently)
{
    Connect();
    const std::string special = R"(Any(ResourcePush) { resources { definition_id: "resource.Special" amount: 1 } })";
    Push("Other", Answer({special}).body);
    Push("SocketPush", "<html>");
    Push("SocketPush", Answer({"Any(ServerTimeDTO) {}", special}).body);
    auto good =
        Envelope({R"(Any(ResourcePush) { resources { definition_id: "resource.Premium" amount: 3000000000 } })"});
    // The error mark on the envelope does not keep its content from being applied.
    good.set_error(NOT_ALLOWED);
    Push("SocketPush", good.SerializeAsString());

    // The good push is sent last. Once its amount has arrived, the earlier ones have had their
    // turn, so the zero for resource.Special below means dropped and not merely late.
    EXPECT_TRUE(Await(*this, [&] { return Amount("resource.Premium") == 3'000'000'000; }));
    EXPECT_EQ(Amount("resource.Special"), 0);
}

TEST_F(SessionTest, ALostSocketIsReopenedAtOnceAndThenWithGrowingPauses)
{
    Connect();
    // The refusing script is installed before the cut, so the socket that is reopened at once
    // already runs into it.
    Peer.OnText(StompScript{.refusedCommand = "CONNECT"});
    Peer.CutSockets();
    ASSERT_TRUE(Await(*this, [&] { return Peer.SocketOpenings().size() == 2; }));
    EXPECT_EQ(Status(), WaitingForWebSocketConnection);

    // From the third on, a pause is the sum of the two before it, 1, 2, 3, 5, 8, 13, 21, and it
    // then stays at 21. The repeated 21 at the end checks that limit.
    for (const int pause : {1, 2, 3, 5, 8, 13, 21, 21}) {
        const std::size_t openings = Peer.SocketOpenings().size();
        const double start = Engine::Time::RealtimeSinceStartup();
        // The count is compared with its value at the start of the round. The limit of 30 leaves
        // room for the longest pause.
        ASSERT_TRUE(RunUntil([&] { return Peer.SocketOpenings().size() > openings; }, 30));
        EXPECT_NEAR(Engine::Time::RealtimeSinceStartup() - start, pause, 0.5);
    }

    Peer.OnText(StompScript{});
    ASSERT_TRUE(RunUntil([&] { return Status() == ConnectedToWebSocket; }, 30));
}

// A new token must not tear down a working connection. It is stored and used when the socket has
// to be opened again anyway.
TEST_F(SessionTest, NewSocketCredentialsWaitForTheNextConnection)
{
    Connect();
    Receive({R"(Any(SocketLoginResponse) { token: "pass-2" url: ")" + Peer.SocketUrl() + "\" }"});
    RunFor(2, 0.1);
    EXPECT_EQ(Peer.SocketOpenings().size(), 1u);
    EXPECT_EQ(Status(), ConnectedToWebSocket);

    Peer.CutSockets();
    ASSERT_TRUE(RunUntil([&] { return ReceivedFrames(Peer, "CONNECT").size() == 2; }, 30));
    EXPECT_EQ(ReceivedFrames(Peer, "CONNECT").back()["passcode"], "pass-2");
    ASSERT_TRUE(RunUntil([&] { return Status() == ConnectedToWebSocket; }, 30));
}

TEST_F(SessionTest, TheSocketSaysWhetherItComesBackFromTheBackgroundOrAfterALostLine)
{
    using Zavrinto::Modules::EngineApplicationStateMessages;
    // Reads the newest CONNECT frame, so it may be called once Connect has produced the first.
    const auto resumed = [this] { return ReceivedFrames(Peer, "CONNECT").back()["X-Resumed"]; };
    Connect();
    EXPECT_EQ(resumed(), "false");

    Peer.CutSockets();
    ASSERT_TRUE(RunUntil([&] { return ReceivedFrames(Peer, "CONNECT").size() == 2; }, 30));
    EXPECT_EQ(resumed(), "false") << "a lost line";
    ASSERT_TRUE(RunUntil([&] { return Status() == ConnectedToWebSocket; }, 30));

    // The way back still says so when its first try finds no server.
    Hub().Publish(EngineApplicationStateMessages::OnPauseMessage{.PauseStatus = true});
    // The refusal is set up during the pause, so it meets the first attempt after the return.
    Peer.OnText(StompScript{.refusedCommand = "CONNECT"});
    Hub().Publish(EngineApplicationStateMessages::OnPauseMessage{.PauseStatus = false});
    // Two CONNECT frames precede the pause, the third is the refused one and the fourth a further
    // try.
    ASSERT_TRUE(RunUntil([&] { return ReceivedFrames(Peer, "CONNECT").size() >= 4; }, 30));
    Peer.OnText(StompScript{});
    ASSERT_TRUE(RunUntil([&] { return Status() == ConnectedToWebSocket; }, 30));
    const auto connects = ReceivedFrames(Peer, "CONNECT");
    // Starts at index 2 to skip the two connections from before the pause, which rightly said
    // "false".
    for (std::size_t attempt = 2; attempt < connects.size(); ++attempt)
        EXPECT_EQ(connects[attempt]["X-Resumed"], "true") << attempt;

    Peer.CutSockets();
    ASSERT_TRUE(RunUntil([&] { return ReceivedFrames(Peer, "CONNECT").size() > connects.size(); }, 30));
    EXPECT_EQ(resumed(), "false") << "the server has greeted the way back";
}

// Refusing SUBSCRIBE comes one step later than refusing CONNECT. The server has already accepted
// the connection by then, so the return counts as told.
TEST_F(SessionTest, AWayBackWhoseSubscriptionIsRefusedIsNotSaidAgainAfterALostLine)
{
    using Zavrinto::Modules::EngineApplicationStateMessages;
    Connect();
    Hub().Publish(EngineApplicationStateMessages::OnPauseMessage{.PauseStatus = true});
    Peer.OnText(StompScript{.refusedCommand = "SUBSCRIBE"});
    Hub().Publish(EngineApplicationStateMessages::OnPauseMessage{.PauseStatus = false});
    ASSERT_TRUE(RunUntil([&] { return ReceivedFrames(Peer, "SUBSCRIBE").size() == 2; }, 30));
    EXPECT_EQ(ReceivedFrames(Peer, "CONNECT").back()["X-Resumed"], "true");
    // Gives the refusal time to reach the client, which logs the error checked next.
    RunFor(0.5, 0.1);
    EXPECT_TRUE(TakeError("Could not connect to message socket queue"));

    // The server booked the return when it read the subscription.
    Peer.OnText(StompScript{});
    // Further attempts may have run in the meantime, so the count is read here instead of being
    // assumed.
    const std::size_t connects = ReceivedFrames(Peer, "CONNECT").size();
    Peer.CutSockets();
    ASSERT_TRUE(RunUntil([&] { return ReceivedFrames(Peer, "CONNECT").size() > connects; }, 30));
    EXPECT_EQ(ReceivedFrames(Peer, "CONNECT").back()["X-Resumed"], "false");
    ASSERT_TRUE(RunUntil([&] { return Status() == ConnectedToWebSocket; }, 30));
}

TEST_F(SessionTest, AReloadClosesTheSocketForGood)
{
    Connect();
    Hub().Publish(Zavrinto::Modules::ApplicationMessages::OnReload{});
    // 30 is longer than the longest reconnect pause of 21, so a reconnect that was still planned
    // would show up as a second opening.
    RunFor(30, 0.1);

    EXPECT_EQ(ReceivedFrames(Peer, "DISCONNECT").size(), 1u);
    EXPECT_EQ(Peer.SocketOpenings().size(), 1u);
}

} // namespace
} // namespace Testing
