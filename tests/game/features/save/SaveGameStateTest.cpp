#include "engine/storage/Files.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/ManagerVO.h"
#include "game/features/save/GameStateModel.h"
#include "game/features/save/SaveGameStateService.h"
#include "game/network/converters/CityDtoConverter.h"
#include "game/network/wire/RequestMapping.h"
#include "schema/batch.pb.h"
#include "schema/gamestate.pb.h"
#include "schema/production.pb.h"
#include "schema/resource.pb.h"
#include "tests/game/support/NetworkTest.h"

namespace Testing {
namespace {

using namespace Zavrinto::Game;
namespace Files = Engine::Files;

class SaveGameStateTest : public NetworkTest {
protected:
    static GameStateDTO SavedFile() { return Wire::Parse<GameStateDTO>(SaveGameStateService::GetCachedData().value()); }
    bool Restore() { return Get<ISaveGameStateService>().RestoreState(); }
};

TEST_F(SaveGameStateTest, PausingAndQuittingWriteWhatTheServerSent)
{
    Connect();
    const std::string cities = "Any(ListCitiesResponse) { cities {" + CityFields + R"(
        quarters { definition_id: "quarter.test_02" prestigeLevel: 2 state: COMPLETE last_update { seconds: 1 }
                   idle_resource { definition_id: "resource.SoftCurrency" amount { value: 2.5 exp: 30 } }
                   last_production_collected { seconds: 2 nanos: 500 } quarter_completed_date { seconds: 3 } }
        properties { definition_id: "property.player_home" city_definition_id: "city.default"
                     structures { definition_id: "structure.player_home_01" level: 1 } } } })";
    CityDTO sent = Wire::Parse<ListCitiesResponse>(Envelope({cities}).content(0).value()).cities(0);
    *DPL::CitiesDataProvider().GetDefaultCity() = *Get<CityDtoConverter>().Convert(sent);

    Runtime().SetPaused(true);
    EXPECT_EQ(SavedFile().cities(0).DebugString(), sent.DebugString());
    EXPECT_TRUE(Get<IGameStateDataProvider>().IsStoredSaveStateNewer(Now()));
    EXPECT_FALSE(Get<IGameStateDataProvider>().IsStoredSaveStateNewer(Now().AddSeconds(1)));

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

    RealGateway().SetUnprocessedIdleActions({});
    DPL::ManagerDataProvider().GetManager("manager.test_01")->Level = 2;
    *DPL::CitiesDataProvider().GetDefaultCity() = CityVO(*Definition<CityDefinition>("city.default"));
    ASSERT_TRUE(Restore());
    Settle();

    EXPECT_EQ(DPL::ManagerDataProvider().GetManager("manager.test_01")->Level, 1);
    EXPECT_EQ(DPL::CitiesDataProvider().GetDefaultCity()->Quarters.size(), 1u);
    EXPECT_EQ(TakePaths(), std::vector<std::string>{"/game/batch/batch"});
}

TEST_F(SaveGameStateTest, SavedCallsKeepTheirFormAndComeBackInTheirOrder)
{
    Connect();
    CollectIdleProductionRequest collect;
    collect.set_quarter_definition_id("quarter.test_02");
    RealGateway().SetUnprocessedIdleActions(
        {RequestMapping::ProductionIdleCollect(collect), RequestMapping::ResourcesDiscard({})});
    Get<ISaveGameStateService>().SaveState();

    const auto saved = SavedFile().unprocessedidleactions();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0].identifier(), "ProductionIdleCollect");
    EXPECT_EQ(saved[0].destination(), "/game/production/idle-collect");
    EXPECT_EQ(saved[0].method(), "POST");
    EXPECT_EQ(saved[0].body().type_url(), "type.googleapis.com/CollectIdleProductionRequest");
    EXPECT_EQ(saved[1].identifier(), "ResourcesDiscard");

    RealGateway().SetUnprocessedIdleActions({});
    TakeRequests();
    ASSERT_TRUE(Restore());
    Settle();
    const auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    const auto batch = Wire::Parse<BatchedRequestsRequest>(sent[0].body);
    ASSERT_EQ(batch.requests_size(), 2);
    EXPECT_EQ(batch.requests(0).type_url(), saved[0].body().type_url());
    EXPECT_EQ(batch.requests(0).value(), collect.SerializeAsString());
    EXPECT_EQ(batch.requests(1).type_url(), "type.googleapis.com/DiscardResourceRequest");
}

TEST_F(SaveGameStateTest, AMissingOrDamagedFileIsLoggedAndTouchesNothing)
{
    EXPECT_FALSE(Restore());
    EXPECT_TRUE(TakeError("There was no cached data for game state."));

    Connect();
    Get<ISaveGameStateService>().SaveState();
    const std::string whole = SavedFile().SerializeAsString();
    GameStateDTO unknownCall = SavedFile();
    unknownCall.add_unprocessedidleactions()->set_identifier("resourcesdiscard");
    const CityPtr city = DPL::CitiesDataProvider().GetDefaultCity();
    city->LastUpdate = {};

    for (const std::string& bytes :
         {std::string(), std::string("<html>"), whole.substr(0, whole.size() / 2), unknownCall.SerializeAsString()}) {
        Files::WriteAtomically(SaveGameStateService::FilePath(), bytes);
        EXPECT_FALSE(Restore());
        EXPECT_TRUE(TakeError("Error when trying to parse stored game state"));
        EXPECT_FALSE(Get<IGameStateDataProvider>().StartedFromRestoredState());
        EXPECT_EQ(DPL::CitiesDataProvider().GetDefaultCity(), city);
    }
}

} // namespace
} // namespace Testing
