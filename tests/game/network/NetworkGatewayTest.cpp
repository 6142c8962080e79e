/*
 * Exercises the network gateway against a scripted peer. A test scripts the peer's next answers,
 * queues blocking calls and player actions, lets time pass and then compares the paths received,
 * the alerts, the blockers, the reloads and the actions still unprocessed. Calls and actions share
 * one queue that sends one request at a time. An action counts as unprocessed until the server
 * accepts it or its caller handles the refusal, and a new login sends the waiting ones together as
 * a batch. The blockers must return to zero however a request ends.
 */
#include "engine/core/Strings.h"
#include "game/network/NetworkModel.h"
#include "game/network/wire/RequestMapping.h"
#include "schema/batch.pb.h"
#include "schema/resource.pb.h"
#include "tests/game/support/NetworkTest.h"

#include <nlohmann/json.hpp>

namespace Testing {
namespace {

using namespace Zavrinto::Game;
using Zavrinto::Modules::ReconnectReason;
using Texts = std::vector<std::string>;

const std::string Leave = "/game/guilds/leave";
const std::string Discard = "/game/resources/discard";
const std::string Batch = "/game/batch/batch";
const std::string Track = "/game/tracking/send";
// Text form of one entry in an answer's envelope, as Premium writes one too. A call to Leave needs
// this entry to succeed.
const std::string Void = "Any(VoidResponse) {}";
// The peer drops the request without any status, which the gateway treats differently from an HTTP
// error.
const PeerAnswer NoAnswer{.fault = PeerFault::Drop};

std::string Premium(int amount)
{
    // The doubled braces come out as single ones, since fmt would read single braces as format
    // items. Only the lone pair takes the amount.
    return fmt::format(R"(Any(ResourcePush) {{ resources {{ definition_id: "resource.Premium" amount: {} }} }})",
                       amount);
}

class NetworkGatewayTest : public NetworkTest {
protected:
    void SetUp() override { Connect(); }

    /// A call that blocks the player.
    void Call(RequestOverrides overrides = {})
    {
        // Calls and actions raise the same counter, and only through their success callback, so
        // failed and refused requests leave it alone.
        RealGateway().Request(RequestMapping::GuildsLeave(), {this, [this] { ++Successes; }}, std::move(overrides));
    }

    /// A player's action, told from others by its number.
    void Act(int number)
    {
        // The number goes into the body as the amount and into the sync data as the seconds, so a
        // test can tell which sync data belongs to which body.
        DiscardResourceRequest request;
        request.set_amount(number);
        SyncData sync;
        sync.mutable_time_stamp()->set_seconds(number);
        RealGateway().IdleRequest(RequestMapping::ResourcesDiscard(request), sync, {this, [this] { ++Successes; }});
    }

    std::size_t Unprocessed() { return RealGateway().UnprocessedIdleActions().size(); }

    int Successes = 0;
};

TEST_F(NetworkGatewayTest, ActionsLeaveOneAtATimeWithTheirHeaders)
{
    RealGateway().AddDefaultHeader("Authorization", "Basic abc");
    // This value must never be sent: the token of the session has to replace a default header of
    // the same name, as the check for "session-1" below shows.
    RealGateway().AddDefaultHeader("X-AUTH-TOKEN", "stale");
    Act(1);
    Act(2);
    // Actions run in the background and block nobody; the call queued next does.
    EXPECT_EQ(Blockers, 0);
    Call();
    EXPECT_EQ(Blockers, 1);

    // Each step completes one request. Were requests sent side by side, the count would jump.
    for (const int answered : {1, 2, 3}) {
        Step();
        EXPECT_EQ(Successes, answered);
    }
    const auto requests = TakeRequests();
    ASSERT_EQ(requests.size(), 3u);
    for (const int index : {0, 1}) {
        // The header holds the serialized sync data in Base64. The plain call, which has none,
        // must not carry the header at all.
        const auto bytes = Engine::Strings::FromBase64(requests[index].Header("Sync-Data").value());
        EXPECT_EQ(Wire::Parse<SyncData>(bytes.value()).time_stamp().seconds(), index + 1);
        EXPECT_EQ(Wire::Parse<DiscardResourceRequest>(requests[index].body).amount(), index + 1);
    }
    const PeerRequest& plain = requests[2];
    EXPECT_EQ(plain.method + " " + plain.target, "POST " + Leave);
    EXPECT_EQ(plain.Header("Sync-Data"), std::nullopt);
    EXPECT_EQ(plain.Header("X-AUTH-TOKEN"), "session-1");
    EXPECT_EQ(plain.Header("Authorization"), "Basic abc");
    EXPECT_EQ(plain.Header("Content-Type"), "application/x-protobuf");
    EXPECT_EQ(plain.Header("X-ClientVersion"), Engine::ApplicationVersion());
    EXPECT_EQ(Blockers, 0);
    EXPECT_EQ(Unprocessed(), 0u);
}

TEST_F(NetworkGatewayTest, APredictedCallSkipsItsFirstEntryOfAKnownType)
{
    const auto premiumAfter = [this](bool predicted, const std::string& firstTypeUrl, int amount) {
        WrappedResponse envelope;
        envelope.add_content()->set_type_url(firstTypeUrl);
        // The byte does not parse as a message, so an envelope's first entry is broken, while the
        // premium entry after it is good.
        envelope.mutable_content(0)->set_value("\xff");
        envelope.MergeFrom(Envelope({Premium(amount), Void}));
        Peer.AnswerOnce(Leave, {.body = envelope.SerializeAsString()});
        Call({.Prediction = [predicted] { return predicted; }});
        Settle();
        EXPECT_TRUE(TakeError("Could not unpackVoidResponse for request: " + Leave));
        return Amount("resource.Premium");
    };

    // A predicted call skips the first entry whose type is known. Behind an unknown type that is
    // the premium entry, so the amount stays 20 and does not become 1. If the broken entry is
    // itself a ResourcePush, it is the one skipped, and the good one sets 2. Without a prediction
    // nothing is skipped and 3 arrives.
    EXPECT_EQ(premiumAfter(true, "unknown/Type", 1), 20);
    EXPECT_EQ(premiumAfter(true, Wire::TypeUrl<ResourcePush>(), 2), 2);
    EXPECT_EQ(premiumAfter(false, "unknown/Type", 3), 3);
    EXPECT_EQ(Successes, 3);
}

TEST_F(NetworkGatewayTest, AnHttpStatusShowsItsAlertAndLeavesTheCallAtTheHead)
{
    const std::string technical = "Network error: ErrorCode: ";
    // An empty text stands for a status that shows no alert. Six statuses do show one, which
    // matches the six reloads expected at the end.
    const std::map<int, std::string> alertByStatus{
        {400, ""},
        {401, ""},
        {408, ""},
        {503, ""},
        {403, "Your session has ended"},
        {404, technical + "404"},
        {418, technical + "418"},
        {500, technical + "500"},
        {502, technical + "502"},
        {504, technical + "504"},
    };
    for (const auto& [status, text] : alertByStatus) {
        SCOPED_TRACE(status);
        Peer.AnswerOnce(Leave, {.status = status});
        Call();
        // The second call must stay behind the failed one: in the 20 seconds that follow, the peer
        // sees a single request.
        Call();
        RunFor(20, 0.1);

        EXPECT_EQ(TakePaths(), Texts{Leave});
        EXPECT_EQ(Blockers, 0);
        ASSERT_EQ(Alerts.size(), text.empty() ? 0u : 1u);
        for (const Alert& alert : std::exchange(Alerts, {})) {
            EXPECT_TRUE(alert.Text.starts_with(text)) << alert.Text;
            alert.Press();
        }

        // Another request sets the queue going again. The failed call is sent once more, then the
        // call behind it, then this action, so the order is kept.
        Act(1);
        Settle();
        EXPECT_EQ(TakePaths(), (Texts{Leave, Leave, Discard}));
        EXPECT_EQ(Blockers, 0);
    }
    EXPECT_EQ(Reloads(), std::vector(6, ReconnectReason::Error));
}

TEST_F(NetworkGatewayTest, AGameErrorShowsItsAlertAndTheQueueGoesOn)
{
    // There is no name for type 7, so the alert has to show the number itself.
    const std::map<int, std::string> names{
        {1, "Unknown"},
        {2, "InvalidServerState"},
        {7, "7"},
        {10, "NotAllowed"},
        {11, "NotFound"},
        {12, "NotFinished"},
        {104, "NotEnoughResources"},
        {105, "NotEnoughStorage"},
        {106, "PremiumMismatch"},
        {200, "RequirementNotMet"},
    };
    for (const auto& [type, name] : names) {
        SCOPED_TRACE(name);
        Peer.AnswerOnce(Leave, Refusal(type, "no", "at line 1"));
        Call();
        // Unlike a call that met an HTTP status, a refused call leaves the queue, so this action
        // goes out without the call being repeated.
        Act(1);
        Settle();

        EXPECT_EQ(TakePaths(), (Texts{Leave, Discard}));
        EXPECT_EQ(Blockers, 0);
        EXPECT_TRUE(TakeError("at line 1"));
        EXPECT_EQ(TakeError("Not handled game exception"), type == 1 || type == 7 || type == 106);
        ASSERT_EQ(Alerts.size(), 1u);
        EXPECT_EQ(Alerts[0].Text, "An Error happened for call: '/game/guilds/leave' ErrorType: '" + name +
                                      "'\nMessage: 'no'\n>> See console for full stack trace! <<");
        // Emptying the list lets the next round expect exactly one alert. Each press causes one
        // reload, which is why the reloads are counted against the number of names.
        std::exchange(Alerts, {})[0].Press();
    }
    EXPECT_EQ(Reloads(), std::vector(names.size(), ReconnectReason::Error));

    // This refusal has its own text, followed by the path, and its own reason for the reload. The
    // refused action is still kept, and it is the only one, as the actions of the loop were
    // accepted.
    Peer.AnswerOnce(Discard, Refusal(CLIENT_OUT_OF_DATE));
    Act(1);
    Settle();
    EXPECT_EQ(Alerts.at(0).Text, "You client is out of date. Please update in the store." + Discard);
    Alerts.at(0).Press();
    EXPECT_EQ(Reloads().back(), ReconnectReason::ClientOutOfDate);
    EXPECT_EQ(Unprocessed(), 1u);

    // Without a message or a trace the alert is the first line alone.
    Alerts.clear();
    Peer.AnswerOnce(Leave, Refusal(NOT_FOUND));
    Call();
    Settle();
    EXPECT_TRUE(TakeError("ErrorType: 'NotFound'"));
    ASSERT_EQ(Alerts.size(), 1u);
    EXPECT_EQ(Alerts[0].Text, "An Error happened for call: '/game/guilds/leave' ErrorType: 'NotFound'");
}

TEST_F(NetworkGatewayTest, OverridesTakeThePlaceOfAlertsAndRetries)
{
    Peer.AnswerOnce(Leave, Refusal(NOT_ALLOWED));
    // Setting handled to true keeps the gateway from showing its alert. It does not make the call
    // a success, so the counter stays at zero.
    Call({.OnGameError = {this, [](ErrorType type, bool& handled) { handled = type == NOT_ALLOWED; }}});
    int failures = 0;
    Peer.AnswerOnce(Leave, NoAnswer);
    // With its own error handler a dropped call is given up at once: the handler runs once, and 20
    // seconds bring no retry.
    Call({.OnHttpError = {this, [&] { ++failures; }}});
    RunFor(20, 0.1);

    EXPECT_EQ(TakePaths(), (Texts{Leave, Leave}));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Successes, 0);
    EXPECT_EQ(Blockers, 0);
    EXPECT_TRUE(Alerts.empty());
}

TEST_F(NetworkGatewayTest, AnActionWhoseRefusalItsCallerUndoesIsNotKeptForTheNextBatch)
{
    // Handles one of the two refusals. The other is left to the gateway, which shows an alert and
    // keeps the action.
    const auto undoRefusal = [](ErrorType type, bool& handled) { handled = type == NOT_ALLOWED; };
    for (const int type : {NOT_ALLOWED, NOT_FOUND}) {
        DiscardResourceRequest request;
        // The amount repeats the error type, so the body of the kept action tells which refusal it
        // met.
        request.set_amount(type);
        Peer.AnswerOnce(Discard, Refusal(type));
        RealGateway().IdleRequest(RequestMapping::ResourcesDiscard(request), SyncData(), {}, {this, undoRefusal});
    }
    Settle();

    EXPECT_EQ(TakePaths(), (Texts{Discard, Discard}));
    EXPECT_TRUE(TakeError("ErrorType: 'NotFound'"));
    EXPECT_EQ(Alerts.size(), 1u) << "only the refusal that was left to the gateway";
    ASSERT_EQ(Unprocessed(), 1u);
    const auto& kept = dynamic_cast<const DiscardResourceRequest&>(*RealGateway().UnprocessedIdleActions()[0]->Body);
    EXPECT_EQ(kept.amount(), NOT_FOUND);
}

TEST_F(NetworkGatewayTest, AnUnusableAnswerIsLoggedAndTheQueueGoesOn)
{
    // Three ways to be unusable: a body that is no envelope, an envelope without the type the call
    // waits for, and an entry that lacks a required field. None of them is retried, and the action
    // behind goes out.
    const std::pair<PeerAnswer, std::string> cases[]{
        {{.body = "<html>"}, "Could not read the response"},
        {Answer({}), "Response had no content of type: VoidResponse"},
        {Answer({"Any(ServerTimeDTO) {}", Premium(9), Void}), "ServerTimeDTO.current_time is missing"},
    };
    for (const auto& [answer, error] : cases) {
        Peer.AnswerOnce(Leave, answer);
        Call();
        Act(1);
        Settle();
        EXPECT_TRUE(TakeError(error)) << error;
        EXPECT_EQ(TakePaths(), (Texts{Leave, Discard}));
        EXPECT_EQ(Blockers, 0);
    }
    // The broken time entry does not keep the premium entry after it from being applied.
    EXPECT_EQ(Amount("resource.Premium"), 9);
}

TEST_F(NetworkGatewayTest, ACallWithoutAnswerIsRetriedSevenTimesOverFourteenSeconds)
{
    for (const int round : {1, 2}) {
        // Seven drops use up the scripted answers, and the eighth attempt gets the peer's usual
        // one. It comes between 13.9 and 14.5 seconds, and the blocker stays up until then. The
        // second round shows that a success resets the count of retries.
        for (int failure = 0; failure < 7; ++failure)
            Peer.AnswerOnce(Leave, NoAnswer);
        Call();
        RunFor(13.9);
        EXPECT_EQ(Blockers, 1);
        RunFor(0.6);
        EXPECT_EQ(Successes, round);
        EXPECT_EQ(TakePaths(), Texts(8, Leave));
    }
    EXPECT_TRUE(Alerts.empty());
}

TEST_F(NetworkGatewayTest, ADeadServerEndsInOneAlertAndNoLoopOfCalls)
{
    const auto& timeouts = Record<NetworkMessages::RequestTimeoutMessage>();
    Peer.RouteOthers([](const PeerRequest&) { return NoAnswer; });
    Act(1);
    Call();
    RunFor(120, 0.1);

    // The first attempt and its seven retries. Then the action is given up but kept as
    // unprocessed, and the call behind it is tried just once.
    Texts expected(8, Discard);
    // Tracking reports the time-out, which sends the call that was waiting.
    expected.push_back(Leave);
    EXPECT_EQ(TakePaths(), expected);
    EXPECT_EQ(timeouts.size(), 1u);
    EXPECT_EQ(Blockers, 0);
    EXPECT_EQ(Unprocessed(), 1u);
    EXPECT_FALSE(Get<NetworkModel>().ConnectedToServer());
    ASSERT_EQ(Alerts.size(), 1u);
    Alerts[0].Press();
    EXPECT_EQ(Reloads(), std::vector{ReconnectReason::ConnectionLost});
}

TEST_F(NetworkGatewayTest, ACallQueuedOnAChangeOfConnectionDoesNotSendAnActionTwice)
{
    // The connection changes twice here, lost with the drop and back with the retry, so two calls
    // are queued while the action is being dealt with. Both must wait behind it: the action is
    // seen twice, for the drop and the retry, and not a third time.
    Hub().Subscribe<NetworkMessages::ConnectionStatusChangedMessage>(this, [this] { Call(); });
    Peer.AnswerOnce(Discard, NoAnswer);
    Act(1);
    RunFor(2);

    EXPECT_EQ(TakePaths(), (Texts{Discard, Discard, Leave, Track, Leave}));
}

TEST_F(NetworkGatewayTest, AnActionFailingWithAStatusStillCountsAsConnected)
{
    const auto& changes = Record<NetworkMessages::ConnectionStatusChangedMessage>();
    Peer.AnswerOnce(Discard, NoAnswer);
    // A 500 is still an answer from the server, so the connection counts as restored although the
    // action failed. The action gets an alert and no further retry, and it stays unprocessed.
    Peer.AnswerOnce(Discard, {.status = 500});
    Act(1);
    RunFor(2);

    std::vector<bool> connected;
    for (const auto& change : changes)
        connected.push_back(change.Connected);
    EXPECT_EQ(connected, (std::vector{false, true}));
    ASSERT_EQ(Alerts.size(), 1u);
    EXPECT_TRUE(Alerts[0].Text.starts_with("Network error: ErrorCode: 500")) << Alerts[0].Text;
    EXPECT_EQ(Unprocessed(), 1u);
    EXPECT_EQ(Successes, 0);
}

TEST_F(NetworkGatewayTest, ArtificialLagDelaysEachCall)
{
    RealGateway().SetArtificialNetworkLag(1);
    Act(1);
    Act(2);
    // The delays follow one another: after 1.5 seconds one action is through, after 2.5 both are.
    // Run side by side, both would be done at the first check.
    RunFor(1.5);
    EXPECT_EQ(Successes, 1);
    RunFor(1);
    EXPECT_EQ(Successes, 2);
}

TEST_F(NetworkGatewayTest, WithoutASessionACallWaits)
{
    const auto& complaints = Record<NetworkMessages::NoSessionMessage>();
    // Without a session the call reports the lack once and sends nothing, and it must not leave
    // the player blocked.
    Get<Core::IPortalService>().Logout();
    Call();
    Settle();

    EXPECT_EQ(complaints.size(), 1u);
    EXPECT_EQ(TakePaths(), Texts{});
    EXPECT_EQ(Blockers, 0);
}

TEST_F(NetworkGatewayTest, ABatchCarriesEachWaitingActionOnceAndAcknowledgesOnlyThose)
{
    // Nothing is waiting yet, so this login sends no batch and raises no blocker.
    LogInAgain();
    EXPECT_EQ(Blockers, 0);

    Act(1);
    Act(2);
    Act(3);
    // The first action is already under way, so the batch takes 2 and 3. The second login must not
    // add another batch: the blockers stay at the two of one batch, and the peer later receives
    // one.
    LogInAgain();
    LogInAgain();
    EXPECT_EQ(Blockers, 2);
    // Queued after the batch was made, so accepting the batch must not remove it. After two more
    // steps, for action 1 and the batch, three successes are counted and this action alone is
    // unprocessed.
    Act(4);
    Step(2);
    EXPECT_EQ(Successes, 3);
    EXPECT_EQ(Unprocessed(), 1u);
    EXPECT_EQ(Blockers, 0);
    Settle();

    const auto requests = TakeRequests();
    ASSERT_EQ(requests.size(), 3u);
    const auto batch = Wire::Parse<BatchedRequestsRequest>(requests[1].body);
    std::vector<std::int64_t> carried;
    for (const auto& entry : batch.requests())
        carried.push_back(Wire::Parse<DiscardResourceRequest>(entry.value()).amount());
    EXPECT_EQ(carried, (std::vector<std::int64_t>{2, 3}));
}

TEST_F(NetworkGatewayTest, ABatchTellsTheSyncDataOfEachActionAndSplitsWhereTheHeadersWouldGrowTooLarge)
{
    // Sync data as a city of many quarters has it.
    const auto act = [this](int number, int quarters) {
        DiscardResourceRequest request;
        request.set_amount(number);
        SyncData sync;
        sync.mutable_time_stamp()->set_seconds(number);
        // The quarters only add bulk to the sync data; the number is what identifies the action.
        for (int quarter = 0; quarter < quarters; ++quarter)
            sync.add_idle_resource_after()->set_active_quarter_definition_id(
                fmt::format("quarter.test_{:02}", quarter));
        RealGateway().IdleRequest(RequestMapping::ResourcesDiscard(request), sync);
    };
    // What many servers take for all the headers of a request, the scripted peer among them.
    const std::size_t headerLimit = 8 * 1024;
    // The first pair fits into one batch. In the second, 59 actions wait with 30 quarter names of
    // 15 characters each, at least 26550 bytes even before Base64, so the header has to be split
    // over several batches.
    const std::pair<int, int> actionsAndQuarters[]{{3, 1}, {60, 30}};

    for (const auto& [actions, quarters] : actionsAndQuarters) {
        SCOPED_TRACE(actions);
        // Replaces whatever is left with one action that has no sync data and the amount 0. It
        // leads the first batch.
        RealGateway().SetUnprocessedIdleActions({RequestMapping::ResourcesDiscard({})});
        for (int number = 1; number <= actions; ++number)
            act(number, quarters);
        LogInAgain();
        Settle();

        std::vector<std::int64_t> carried;
        std::vector<std::int64_t> told;
        for (const PeerRequest& request : TakeRequests()) {
            if (request.target != Batch)
                continue;
            const std::string header = request.Header("Batch-Sync-Data").value_or("");
            EXPECT_LT(header.size(), headerLimit);
            const auto texts = nlohmann::json::parse(header).get<std::vector<std::string>>();
            const auto batch = Wire::Parse<BatchedRequestsRequest>(request.body);
            // Texts and requests belong together by index, so their counts have to agree before
            // the loop reads both.
            ASSERT_EQ(texts.size(), std::size_t(batch.requests_size()));
            for (int entry = 0; entry < batch.requests_size(); ++entry) {
                carried.push_back(Wire::Parse<DiscardResourceRequest>(batch.requests(entry).value()).amount());
                const auto bytes = Engine::Strings::FromBase64(texts[entry]);
                // Marked as -1, because an empty text would parse as sync data with 0 seconds and
                // could not be told from a real zero.
                told.push_back(texts[entry].empty() ? -1 : Wire::Parse<SyncData>(bytes.value()).time_stamp().seconds());
            }
        }
        // The first action is under way, so the batch leaves it out.
        std::vector<std::int64_t> expected{0};
        // The numbers were collected across the batches in the order of arrival, so this also
        // shows that a split neither loses, repeats nor reorders an action.
        for (int number = 2; number <= actions; ++number)
            expected.push_back(number);
        EXPECT_EQ(carried, expected);
        expected.front() = -1;
        EXPECT_EQ(told, expected) << "one without sync data is told as empty";
        EXPECT_EQ(Unprocessed(), 0u);
        EXPECT_EQ(Blockers, 0);
    }
}

TEST_F(NetworkGatewayTest, AFailedBatchIsSentAgainAheadOfLaterCallsOrKeepsItsActions)
{
    // One answer to the batch and what has to follow from it: the paths the peer sees, the number
    // of alerts and the number of actions still kept.
    struct Case {
        PeerAnswer Answer;
        Texts Paths;
        std::size_t Alerts;
        std::size_t Unprocessed;
    };
    // A drop and a 503 pass with time, so the batch is sent again before the call behind it and
    // its action is accepted. The other answers end the batch after one attempt and keep the
    // action. Of these, the 500 and the refusal show an alert, while the two unusable answers do
    // not.
    const Case cases[]{
        {NoAnswer, {Batch, Batch, Leave}, 0, 0}, {{.status = 503}, {Batch, Batch, Leave}, 0, 0},
        {{.status = 500}, {Batch, Leave}, 1, 1}, {Refusal(NOT_ALLOWED), {Batch, Leave}, 1, 1},
        {Answer({}), {Batch, Leave}, 0, 1},      {{.body = "<html>"}, {Batch, Leave}, 0, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Paths.size() * 10 + test.Alerts);
        // Also clears what the case before has left, so that each case starts with a single
        // waiting action.
        RealGateway().SetUnprocessedIdleActions({RequestMapping::ResourcesDiscard({})});
        Peer.AnswerOnce(Batch, test.Answer);
        LogInAgain();
        Call();
        RunFor(1);

        EXPECT_EQ(TakePaths(), test.Paths);
        EXPECT_EQ(std::exchange(Alerts, {}).size(), test.Alerts);
        EXPECT_EQ(Unprocessed(), test.Unprocessed);
        EXPECT_EQ(Blockers, 0);
    }
    EXPECT_EQ(TakeErrors().size(), 3u);

    Act(1);
    LogInAgain();
    // The last case left an action behind, so the login has queued a batch. Cancelling takes it
    // out again along with its blockers, while the action already under way is sent as usual.
    RealGateway().CancelBatchRequest();
    Settle();
    EXPECT_EQ(TakePaths(), Texts{Discard});
    EXPECT_EQ(Blockers, 0);
}

TEST_F(NetworkGatewayTest, ABatchThatNeverPassesEndsInAReloadThatKeepsItsActions)
{
    RealGateway().SetUnprocessedIdleActions({RequestMapping::ResourcesDiscard({})});
    // Eight failures cover the first attempt and seven retries. Drops and 503 alternate, beginning
    // with a drop, to show that both count towards the same limit.
    for (int failure = 0; failure < 8; ++failure)
        Peer.AnswerOnce(Batch, failure % 2 ? PeerAnswer{.status = 503} : NoAnswer);
    LogInAgain();
    Call();
    RunFor(13.9);
    EXPECT_EQ(TakePaths(), Texts(7, Batch)) << "the call behind it waits";
    // Two belong to the batch and one to the call behind it.
    EXPECT_EQ(Blockers, 3);
    RunFor(1);

    // The eighth failure ends the batch. The call then goes out and frees the player, but the
    // action stays for a later batch.
    EXPECT_EQ(TakePaths(), (Texts{Batch, Leave}));
    EXPECT_EQ(Blockers, 0);
    EXPECT_EQ(Unprocessed(), 1u);
    ASSERT_EQ(Alerts.size(), 1u);
    Alerts[0].Press();
    EXPECT_EQ(Reloads(), std::vector{ReconnectReason::ConnectionLost});
}

TEST_F(NetworkGatewayTest, MoreThanTwoHoursInTheBackgroundReload)
{
    // Two hours are 7200 seconds, so the two values lie one second below and one above the limit.
    Runtime().Suspend(Engine::TimeSpan::FromSeconds(7199));
    EXPECT_TRUE(Reloads().empty());
    Runtime().Suspend(Engine::TimeSpan::FromSeconds(7201));
    EXPECT_EQ(Reloads(), std::vector{ReconnectReason::ResumeFromBackground});
}

} // namespace
} // namespace Testing
