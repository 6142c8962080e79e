/*
 * Checks how the game state is written to a file and brought back, with the real gateway talking
 * to the test's Peer. There are two ways back: RestoreState refills the models and resends the
 * actions of a connected session, while RestoreUnsentActions hands only the file's unsent actions
 * to the gateway and returns how many it took. Most checks parse the stored bytes again instead of
 * asking the service. Discarding actions serve as markers, since their amount and the second in
 * their sync data tell them apart. As both the gateway and the file hold unsent actions, a test
 * empties the gateway's list before it asks what the file alone brings back.
 */
#include "engine/core/Strings.h"
#include "engine/net/Network.h"
#include "engine/storage/Files.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/ManagerVO.h"
#include "game/features/save/GameStateModel.h"
#include "game/features/save/SaveGameStateService.h"
#include "game/network/converters/CityDtoConverter.h"
#include "game/network/converters/NetworkCallDtoConverter.h"
#include "game/network/wire/RequestMapping.h"
#include "modules/application/ApplicationMessages.h"
#include "schema/batch.pb.h"
#include "schema/gamestate.pb.h"
#include "schema/production.pb.h"
#include "schema/resource.pb.h"
#include "schema/synchronization.pb.h"
#include "tests/engine/support/NetworkWait.h"
#include "tests/game/support/NetworkTest.h"

#include <nlohmann/json.hpp>

namespace Testing {
namespace {

using namespace Zavrinto::Game;
namespace Files = Engine::Files;

class SaveGameStateTest : public NetworkTest {
protected:
    // Needs a saved file, because the cached data is unwrapped without a check. Tests that expect
    // no file ask GetCachedData directly.
    static GameStateDTO SavedFile() { return Wire::Parse<GameStateDTO>(SaveGameStateService::GetCachedData().value()); }
    bool Restore() { return Get<ISaveGameStateService>().RestoreState(); }

    /// A discarding action, told from others by its amount, as the gateway keeps it.
    static INetworkGateway::CallPtr Unsent(int amount, std::string syncData)
    {
        DiscardResourceRequest request;
        // The mapped call is copied into a new NetworkAction, so that sync data can be set on it
        // as if the gateway had already done so.
        request.set_amount(amount);
        auto call = std::make_shared<NetworkAction>(*RequestMapping::ResourcesDiscard(request));
        call->SyncData = std::move(syncData);
        return call;
    }

    /// The amounts of the discarding actions that the file holds, with their sync data.
    static std::vector<std::pair<std::int64_t, std::string>> SavedDiscards()
    {
        std::vector<std::pair<std::int64_t, std::string>> saved;
        const GameStateDTO file = SavedFile();
        // The saved body is an Any, so its value has to be parsed again to reach the amount. The
        // order of the file is kept, and the comparisons rely on it.
        for (const NetworkCallDTO& call : file.unprocessedidleactions())
            saved.emplace_back(Wire::Parse<DiscardResourceRequest>(call.body().value()).amount(), call.syncdata());
        return saved;
    }

    // Sends through the live gateway, unlike Unsent, which only builds the call. The gateway makes
    // the sync data from the time stamp, so Discard(2, 2) should appear in the file as 2 with
    // SyncText(2).
    void Discard(int amount, int seconds)
    {
        DiscardResourceRequest request;
        request.set_amount(amount);
        SyncData sync;
        sync.mutable_time_stamp()->set_seconds(seconds);
        RealGateway().IdleRequest(RequestMapping::ResourcesDiscard(request), sync);
    }

    /// What the last run left in the file, and a new start of this one as far as the service's part goes.
    std::size_t StartWithUnsent(std::vector<INetworkGateway::CallPtr> calls)
    {
        // The save takes its actions from the gateway's list. The list is filled just for the save
        // and emptied before the restore, so the returned count can come only from the file.
        RealGateway().SetUnprocessedIdleActions(std::move(calls));
        Get<ISaveGameStateService>().SaveState();
        RealGateway().SetUnprocessedIdleActions({});
        return Get<ISaveGameStateService>().RestoreUnsentActions();
    }
};

/// As the gateway writes the "Sync-Data" of an action made at this second.
std::string SyncText(int seconds)
{
    SyncData sync;
    sync.mutable_time_stamp()->set_seconds(seconds);
    // A serialized message is binary, and Base64 turns it into text that fits in a header.
    return Engine::Strings::ToBase64(sync.SerializeAsString());
}

/// The amounts of a batch's discarding actions, and the sync data it tells of them.
std::pair<std::vector<std::int64_t>, nlohmann::json> Carried(const PeerRequest& batch)
{
    std::vector<std::int64_t> amounts;
    const auto body = Wire::Parse<BatchedRequestsRequest>(batch.body);
    for (const auto& entry : body.requests())
        amounts.push_back(Wire::Parse<DiscardResourceRequest>(entry.value()).amount());
    // Without the header this yields a JSON null, which equals no array. The comparison then fails
    // with a readable difference instead of a parse error.
    return {amounts, nlohmann::json::parse(batch.Header("Batch-Sync-Data").value_or("null"))};
}

TEST_F(SaveGameStateTest, PausingAndQuittingWriteWhatTheServerSent)
{
    Connect();
    // The values are chosen to show losses on the way: a fraction with an exponent, nanoseconds
    // beside seconds, and three different time stamps in one quarter.
    const std::string cities = "Any(ListCitiesResponse) { cities {" + CityFields + R"(
        quarters { definition_id: "quarter.test_02" prestigeLevel: 2 state: COMPLETE last_update { seconds: 1 }
                   idle_resource { definition_id: "resource.SoftCurrency" amount { value: 2.5 exp: 30 } }
                   last_production_collected { seconds: 2 nanos: 500 } quarter_completed_date { seconds: 3 } }
        properties { definition_id: "property.player_home" city_definition_id: "city.default"
                     structures { definition_id: "structure.player_home_01" level: 1 } } } })";
    // The sent city goes through the converter into the model, and the save has to turn the model
    // back into a message. Comparing the two texts therefore covers both directions.
    CityDTO sent = Wire::Parse<ListCitiesResponse>(Envelope({cities}).content(0).value()).cities(0);
    *DPL::CitiesDataProvider().GetDefaultCity() = *Get<CityDtoConverter>().Convert(sent);

    Runtime().SetPaused(true);
    EXPECT_EQ(SavedFile().cities(0).DebugString(), sent.DebugString());
    // Asked with the present moment the stored state counts as newer, and asked with one a second
    // later it does not. That pins the saved time to within a second.
    EXPECT_TRUE(Get<IGameStateDataProvider>().IsStoredSaveStateNewer(Now()));
    EXPECT_FALSE(Get<IGameStateDataProvider>().IsStoredSaveStateNewer(Now().AddSeconds(1)));

    // The file is deleted while still paused. If unpausing wrote one, the next check would find
    // it, and the file found after quitting can come only from the quit.
    Get<ISaveGameStateService>().DeleteState();
    Runtime().SetPaused(false);
    EXPECT_FALSE(SaveGameStateService::GetCachedData());
    Runtime().NotifyQuit();
    EXPECT_EQ(SavedFile().cities_size(), 1);
}

TEST_F(SaveGameStateTest, RestoringBringsBackTheModelsAndResendsTheActions)
{
    Connect();
    Receive({R"(Any(ListManagerResponse) { managers { definition_id: "manager.test_01" level: 1 last_update {} } })"});
    RealGateway().SetUnprocessedIdleActions({RequestMapping::ResourcesDiscard({})});
    Get<ISaveGameStateService>().SaveState();
    EXPECT_EQ(SavedFile().unprocessedidleactions(0).identifier(), "ResourcesDiscard");

    // Gateway, manager and city are all changed after the save, so that each check below can pass
    // only if the restore put the saved value back: level 2 has to become 1 again.
    RealGateway().SetUnprocessedIdleActions({});
    DPL::ManagerDataProvider().GetManager("manager.test_01")->Level = 2;
    *DPL::CitiesDataProvider().GetDefaultCity() = CityVO(*Definition<CityDefinition>("city.default"));
    ASSERT_TRUE(Restore());
    Settle();

    EXPECT_EQ(DPL::ManagerDataProvider().GetManager("manager.test_01")->Level, 1);
    EXPECT_EQ(DPL::CitiesDataProvider().GetDefaultCity()->Quarters.size(), 1u);
    // Even a single restored action goes out through the batch path, and nothing else is
    // requested.
    EXPECT_EQ(TakePaths(), std::vector<std::string>{"/game/batch/batch"});
}

TEST_F(SaveGameStateTest, SavedCallsKeepTheirFormAndComeBackInTheirOrder)
{
    Connect();
    // The two calls differ in kind, and only the first has a field set, so a swapped order or a
    // lost body would show in the batch.
    CollectIdleProductionRequest collect;
    collect.set_quarter_definition_id("quarter.test_02");
    RealGateway().SetUnprocessedIdleActions(
        {RequestMapping::ProductionIdleCollect(collect), RequestMapping::ResourcesDiscard({})});
    Get<ISaveGameStateService>().SaveState();

    // The list is copied out of a temporary message, so it stays valid for the comparison with the
    // batch further down.
    const auto saved = SavedFile().unprocessedidleactions();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0].identifier(), "ProductionIdleCollect");
    EXPECT_EQ(saved[0].destination(), "/game/production/idle-collect");
    EXPECT_EQ(saved[0].method(), "POST");
    EXPECT_EQ(saved[0].body().type_url(), "type.googleapis.com/CollectIdleProductionRequest");
    EXPECT_EQ(saved[1].identifier(), "ResourcesDiscard");

    RealGateway().SetUnprocessedIdleActions({});
    // Throws away the requests made so far, which leaves only those of the restore to be counted.
    TakeRequests();
    ASSERT_TRUE(Restore());
    Settle();
    const auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    const auto batch = Wire::Parse<BatchedRequestsRequest>(sent[0].body);
    ASSERT_EQ(batch.requests_size(), 2);
    EXPECT_EQ(batch.requests(0).type_url(), saved[0].body().type_url());
    // The body comes back byte for byte, not merely as an equal type.
    EXPECT_EQ(batch.requests(0).value(), collect.SerializeAsString());
    EXPECT_EQ(batch.requests(1).type_url(), "type.googleapis.com/DiscardResourceRequest");
}

TEST_F(SaveGameStateTest, AMissingOrDamagedFileIsLoggedAndTouchesNothing)
{
    // No file has been written yet. This case has its own message, apart from the one for a file
    // that cannot be parsed.
    EXPECT_FALSE(Restore());
    EXPECT_TRUE(TakeError("There was no cached data for game state."));

    Connect();
    Get<ISaveGameStateService>().SaveState();
    const std::string whole = SavedFile().SerializeAsString();
    // This file parses well, but its call has an identifier in lower case. Identifiers are matched
    // exactly, so it does not pass for "ResourcesDiscard", and a single unknown call makes the
    // whole restore fail.
    GameStateDTO unknownCall = SavedFile();
    unknownCall.add_unprocessedidleactions()->set_identifier("resourcesdiscard");
    const CityPtr city = DPL::CitiesDataProvider().GetDefaultCity();
    city->LastUpdate = {};

    // Four kinds of damage: nothing at all, text that is no message, a file cut in half and a call
    // nobody knows. The empty one is a case of its own, since protobuf can accept zero bytes as a
    // message with no fields set.
    for (const std::string& bytes :
         {std::string(), std::string("<html>"), whole.substr(0, whole.size() / 2), unknownCall.SerializeAsString()}) {
        Files::WriteAtomically(SaveGameStateService::FilePath(), bytes);
        EXPECT_FALSE(Restore());
        EXPECT_TRUE(TakeError("Error when trying to parse stored game state"));
        EXPECT_FALSE(Get<IGameStateDataProvider>().StartedFromRestoredState());
        // The city must be the very one held before. A restore that replaced models first and
        // failed later would be caught here.
        EXPECT_EQ(DPL::CitiesDataProvider().GetDefaultCity(), city);
    }
}

TEST_F(SaveGameStateTest, TheNextStartSendsTheUnsentActionsOnceAndAheadOfTheStartup)
{
    Peer.Route("/game/batch/batch", Answer({"Any(VoidResponse) {}"}));
    // Both actions are in the gateway before the session starts, which is what lets them go out
    // ahead of the startup request.
    EXPECT_EQ(StartWithUnsent({Unsent(1, SyncText(1)), Unsent(2, SyncText(2))}), 2u);
    StartSession();
    ASSERT_EQ(Status(), NetworkStatus::ConnectedToWebSocket);

    std::vector<std::string> paths;
    std::vector<PeerRequest> batches;
    for (const PeerRequest& request : TakeRequests()) {
        paths.push_back(request.target);
        if (request.target == "/game/batch/batch")
            batches.push_back(request);
    }
    ASSERT_EQ(batches.size(), 1u);
    // The header lists the sync data in the order of the requests, one entry for each, so amount 1
    // belongs to SyncText(1) and amount 2 to SyncText(2).
    EXPECT_EQ(Carried(batches[0]),
              std::pair(std::vector<std::int64_t>{1, 2}, nlohmann::json{SyncText(1), SyncText(2)}));
    // The paths are in the order of the requests, so the smaller iterator is the earlier request.
    // That the batch was found at all is settled by the assertion on its count.
    EXPECT_LT(std::ranges::find(paths, "/game/batch/batch"), std::ranges::find(paths, "/game/startup/"));
    EXPECT_TRUE(RealGateway().UnprocessedIdleActions().empty());

    // A crash now, before any save, must not send them a second time.
    EXPECT_EQ(SavedFile().unprocessedidleactions_size(), 0);
    EXPECT_EQ(Get<ISaveGameStateService>().RestoreUnsentActions(), 0u);
}

TEST_F(SaveGameStateTest, AnActionKeepsItsSyncDataInTheFileAndAReloadSavesWhatIsStillUnsent)
{
    Connect();
    // Only the first answer is dropped. The request does reach the peer, so its header can be
    // read, yet the action stays unsent for the gateway.
    Peer.AnswerOnce("/game/resources/discard", {.fault = PeerFault::Drop});
    DiscardResourceRequest request;
    SyncData sync;
    sync.mutable_time_stamp()->set_seconds(77);
    RealGateway().IdleRequest(RequestMapping::ResourcesDiscard(request), sync);
    Settle();
    const std::optional<std::string> sent = TakeRequests().at(0).Header("Sync-Data");
    ASSERT_TRUE(sent);

    // The reload message has to write the file while it is being published, since no frame is run
    // before the file is read.
    Hub().Publish(Zavrinto::Modules::ApplicationMessages::OnReload{});
    ASSERT_EQ(SavedFile().unprocessedidleactions_size(), 1);
    // A resend has to carry the sync data of the first attempt, not one made anew, so the header's
    // text must be in the file unchanged.
    EXPECT_EQ(SavedFile().unprocessedidleactions(0).syncdata(), *sent);
}

TEST_F(SaveGameStateTest, ActionsThatWaitForTheServerAreWrittenAsTheyPileUpAndLeaveTheFileOnceAnswered)
{
    Connect();
    Discard(1, 1);
    RunFor(3);
    EXPECT_FALSE(SaveGameStateService::GetCachedData()) << "an answered action costs no write";

    // From here on no answer arrives, so the actions stay in the gateway until the route is
    // changed again.
    Peer.Route("/game/resources/discard", {.fault = PeerFault::Drop});
    Discard(2, 2);
    RunFor(0.5);
    EXPECT_FALSE(SaveGameStateService::GetCachedData()) << "not before it has waited a second";
    // 0.5 and 0.6 seconds make 1.1, just past the second an action has to wait before it is
    // written.
    RunFor(0.6);
    using Saved = std::vector<std::pair<std::int64_t, std::string>>;
    EXPECT_EQ(SavedDiscards(), (Saved{{2, SyncText(2)}}));

    Discard(3, 3);
    // The first write came between 1.0 and 1.1 seconds and the clock now stands at 1.6, so the
    // next write is not due. One more second brings 2.6, and both actions are in the file.
    RunFor(0.5);
    EXPECT_EQ(SavedDiscards().size(), 1u) << "at most one write a second";
    RunFor(1);
    EXPECT_EQ(SavedDiscards(), (Saved{{2, SyncText(2)}, {3, SyncText(3)}}));

    Peer.Route("/game/resources/discard", Answer({"Any(VoidResponse) {}"}));
    ASSERT_TRUE(RunUntil([this] { return RealGateway().UnprocessedIdleActions().empty(); }));
    // An emptied list is a change that needs a write too, and that write also keeps to the pace of
    // one a second.
    RunFor(1.1);
    EXPECT_TRUE(SavedDiscards().empty()) << "the next start would send them again";
    EXPECT_EQ(Get<ISaveGameStateService>().RestoreUnsentActions(), 0u);
}

TEST_F(SaveGameStateTest, AnActionUndoneOnARefusalLeavesTheFileWithoutWaitingForTheNextWrite)
{
    Connect();
    // The peer takes the request but holds back its refusal. This leaves time for the action to be
    // written to the file as a waiting one.
    PeerAnswer refusal = Refusal(NOT_ALLOWED);
    refusal.fault = PeerFault::Hold;
    Peer.AnswerOnce("/game/resources/discard", refusal);
    DiscardResourceRequest request;
    request.set_amount(7);
    SyncData sync;
    sync.mutable_time_stamp()->set_seconds(7);
    // Each frame would wait for the held answer.
    Engine::Network::Instance().SetLockstep({});
    // Counted before the request is made, so that the wait below ends on this request and not on
    // an earlier one.
    const std::size_t sent = Peer.Requests().size();
    RealGateway().IdleRequest(RequestMapping::ResourcesDiscard(request), sync, {},
                              {this, [](ErrorType type, bool& handled) { handled = type == NOT_ALLOWED; }});
    ASSERT_TRUE(Await(*this, [&] { return Peer.Requests().size() > sent; }));
    // Past the second of waiting, so the action is in the file before the refusal is let go.
    RunFor(1.1);
    ASSERT_EQ(SavedDiscards().size(), 1u);

    // Well within a second of that write, the refusal comes and the action is undone.
    Peer.ReleaseHeldAnswers();
    RunInLockstepWithNetwork();
    // At most 0.2 seconds here and 0.1 below, on top of at most 0.1 since the write. That is well
    // under a second, so the paced write cannot be what clears the file.
    ASSERT_TRUE(RunUntil([this] { return RealGateway().UnprocessedIdleActions().empty(); }, 0.2));
    RunFor(0.1);
    EXPECT_TRUE(SavedDiscards().empty()) << "a crash now would bring back what the player saw undone";
}

TEST_F(SaveGameStateTest, AWaitingActionReplacesADamagedFileAndTheNextStartHasIt)
{
    Connect();
    Files::WriteAtomically(SaveGameStateService::FilePath(), "<html>");
    Peer.Route("/game/resources/discard", {.fault = PeerFault::Drop});
    Discard(4, 4);
    // The waiting action's write finds a file it cannot read. It logs this and starts a new file
    // instead of giving up, or the action would be lost with the old contents.
    RunFor(1.1);
    EXPECT_TRUE(TakeError("The saved game cannot be read, and is written anew"));
    EXPECT_EQ(SavedDiscards(), (std::vector<std::pair<std::int64_t, std::string>>{{4, SyncText(4)}}));

    RealGateway().SetUnprocessedIdleActions({});
    EXPECT_EQ(Get<ISaveGameStateService>().RestoreUnsentActions(), 1u);
}

TEST_F(SaveGameStateTest, UnsentActionsThatCannotComeBackAreLoggedAndTheStartGoesOn)
{
    GameStateDTO unreadableCalls;
    // Three calls: an unknown identifier, sync data that is not Base64, and a good one. The first
    // two are left out one by one, so the expected count is 1.
    unreadableCalls.add_unprocessedidleactions()->set_identifier("resourcesdiscard");
    *unreadableCalls.add_unprocessedidleactions() = NetworkCallDtoConverter::Convert(*Unsent(1, "%%"));
    *unreadableCalls.add_unprocessedidleactions() = NetworkCallDtoConverter::Convert(*Unsent(2, SyncText(1)));

    const struct {
        std::string bytes;
        std::size_t restored;
        std::string logged;
    } files[]{
        {"<html>", 0, "The saved game cannot be read"},
        {unreadableCalls.SerializeAsString(), 1, "An unsent action of the saved game is left out"},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.logged);
        // Emptied for each file, so that the size checked at the end counts only what this file
        // brought back.
        RealGateway().SetUnprocessedIdleActions({});
        Files::WriteAtomically(SaveGameStateService::FilePath(), file.bytes);
        EXPECT_EQ(Get<ISaveGameStateService>().RestoreUnsentActions(), file.restored);
        EXPECT_TRUE(TakeError(file.logged));
        EXPECT_EQ(RealGateway().UnprocessedIdleActions().size(), file.restored);
    }

    // An older version kept no sync data, and its actions go without.
    EXPECT_EQ(StartWithUnsent({Unsent(3, "")}), 1u);
    EXPECT_TRUE(TakeError("without their sync data"));
    Peer.Route("/game/batch/batch", Answer({"Any(VoidResponse) {}"}));
    // The start has to reach the connection even after an action without sync data was sent in the
    // batch.
    StartSession();
    EXPECT_EQ(Status(), NetworkStatus::ConnectedToWebSocket);
    EXPECT_TRUE(RealGateway().UnprocessedIdleActions().empty());
}

} // namespace
} // namespace Testing
