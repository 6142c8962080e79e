/*
 * Feeds protobuf messages written as text to a connected client, or straight to a single DTO
 * converter, and checks what comes out at the far end. A test passes a batch of entries to
 * Receive, then reads the result through the DPL providers, Get or Definition. Entries that name
 * unknown definitions are expected to be logged, and are picked up with TakeError or TakeErrors,
 * while structurally incomplete ones surface as WireFormatError. The fixture connects before the
 * test body runs, so the batches land on a model that a finished login has already filled.
 */
#include "game/design/definitions/GuildDefinitions.h"
#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/design/definitions/UpgradeDefinition.h"
#include "game/features/buffs/IBuffDataProvider.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/guild/IGuildDataProvider.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/features/property/PropertyVO.h"
#include "game/features/quests/IQuestlineDataProvider.h"
#include "game/features/ranking/IRankingService.h"
#include "game/features/structure/StructureVO.h"
#include "game/features/upgrades/IUpgradeService.h"
#include "game/features/upgrades/UpgradeService.h"
#include "game/features/upgrades/UpgradeVO.h"
#include "game/network/converters/ChestDtoConverter.h"
#include "game/network/converters/ResourceDtoConverter.h"
#include "game/network/converters/ShopDtoConverter.h"
#include "game/network/converters/UpgradeDtoConverter.h"
#include "modules/clock/IDateTimeProvider.h"
#include "schema/chest.pb.h"
#include "schema/modules/shop.pb.h"
#include "schema/questline.pb.h"
#include "schema/resource.pb.h"
#include "schema/upgrade.pb.h"
#include "tests/game/support/NetworkTest.h"
#include "zavcore/feature_flags/FeatureFlagsModel.h"
#include "zavcore/feature_flags/IABCohortModel.h"

namespace Testing {
namespace {

using namespace Zavrinto::Game;
using Engine::DateTime;
using Zavrinto::Modules::IdleNumber;

// Takes the fields alone and adds the type name from the message's own descriptor, so
// FromText<UpgradeDTO>("x") is written as "Any(UpgradeDTO) {x}".
template <class Message>
Message FromText(const std::string& fields)
{
    // The text is packed into an envelope and the bytes of its first entry are parsed again. A
    // converter under test therefore gets a message that has been through serialization, with
    // unset fields truly unset.
    return Wire::Parse<Message>(
        Envelope({"Any(" + Message::descriptor()->name() + ") {" + fields + "}"}).content(0).value());
}

class ProtoHandlersTest : public NetworkTest {
protected:
    void SetUp() override { Connect(); }
};

// Nothing is received here, so the building must stem from the data that Connect loaded. The
// checks cover values the client derives for the stall as well as the quarter's empty collection
// date.
TEST_F(ProtoHandlersTest, ABuildingArrivesInItsSlotWithItsProductionWorkedOut)
{
    const QuarterPtr quarter = DPL::CitiesDataProvider().GetDefaultCity()->GetQuarterByDefinitionId("quarter.test_01");
    const BuildingPtr stall = quarter->GetBuildingForSlot(BUILDING_SLOT_1);

    ASSERT_TRUE(stall);
    EXPECT_EQ(stall->Production.ProductionPerCycle, IdleNumber(12));
    // 902'000 ms is 902 seconds after the Unix epoch.
    EXPECT_EQ(stall->Production.NextCollectTime(), DateTime::FromUnixMilliseconds(902'000));
    EXPECT_FALSE(quarter->LastProductionCollected);
}

// An unknown id costs its own entry and leaves its siblings standing. Bad entries are mixed with
// good ones at several depths, and good ones follow bad ones, so a handler that stopped at the
// first problem would fail the checks at the end.
TEST_F(ProtoHandlersTest, EntriesWithUnknownDefinitionsAreLoggedAndTheRestArrives)
{
    Receive({
        R"(Any(ListCitiesResponse) {
            cities { definition_id: "city.gone" }
            cities { definition_id: "city.default" last_update { seconds: 2000 }
                quarters { definition_id: "quarter.gone" }
                quarters { definition_id: "quarter.test_02" prestigeLevel: 99 }
                quarters { definition_id: "quarter.test_01" last_update {} idle_resource { definition_id: "resource.SoftCurrency" }
                           buildings { definition_id: "building.gone" } }
                properties { definition_id: "property.gone" }
                properties { definition_id: "property.player_home" structures { definition_id: "structure.gone" }
                             structures { definition_id: "structure.player_home_pool_01" level: 2 }
                             structures { definition_id: "structure.player_home_01" }
                             structures { definition_id: "structure.player_home_pool_01" level: 1 } } } })",
        R"(Any(ListQuartersResponse) { quarters { definition_id: "quarter.gone" } })",
        R"(Any(ListPropertiesResponse) { properties { definition_id: "property.gone" } })",
        R"(Any(ListManagerResponse) { managers { definition_id: "manager.gone" } managers { definition_id: "manager.test_02" }
                                      managers { definition_id: "manager.test_03" level: 99 last_update {} }
                                      managers { definition_id: "manager.test_01" level: 1 last_update {} } })",
        R"(Any(UpgradeResponse) { upgrades { upgrade_definition_id: "upgrade.gone" } })",
    });

    // The count adds up entry by entry. The city list gives eight: a city, two quarters, a
    // building, a property and three structures. The separate quarter and property lists give one
    // each, the managers three (test_01 is the one that fits) and the upgrades one. When an entry
    // is added above, this number has to follow.
    EXPECT_EQ(TakeErrors().size(), 14u);
    const CityPtr city = DPL::CitiesDataProvider().GetDefaultCity();
    // The quarter stays although its building was unknown. The ListQuartersResponse that came
    // afterwards held nothing usable, and it did not clear what the city list had brought.
    EXPECT_EQ(city->Quarters.Keys(), std::vector<std::string>{"quarter.test_01"});
    const PropertyPtr home = city->Properties.at("property.player_home");
    // The same structure is sent twice, first with level 2 and later with level 1. The refused
    // first entry must not occupy the slot, or the second could not fill it.
    ASSERT_TRUE(home->GetStructureForSlot(BUILDING_SLOT_2));
    EXPECT_EQ(home->GetStructureForSlot(BUILDING_SLOT_2)->Level, 1) << "levels that the design lacks are skipped";
    // structure.player_home_01 was sent without a level, which reads as 0, and no structure ends
    // up in this slot.
    EXPECT_FALSE(home->GetStructureForSlot(BUILDING_SLOT_1));
    EXPECT_EQ(DPL::ManagerDataProvider().GetManagers().Keys(), std::vector<std::string>{"manager.test_01"});
}

// In contrast to an unknown id, a missing or contradictory part makes the handler throw, and the
// exception reaches the caller of Receive. The city below has a known id and lacks last_update,
// which the accepted one in the test above had. The cheat gives the parameter key "a" twice.
TEST_F(ProtoHandlersTest, MalformedMessagesAreRefused)
{
    // Each entry travels in a Receive of its own, since the first throw would otherwise hide
    // whether the others are refused too.
    for (
        const char* entry : {
            "Any(PlayerChangedResponse) { level: 1 last_login {} }",
            "Any(GuildAccountPush) {}",
            "Any(GuildPush) { guild {} }",
            "Any(ChestsAvailablePush) { chests { chestDefinition {} contents {} } }",
            "Any(QuestlinesPush) { questlines {} }",
            R"(Any(ListCitiesResponse) { cities { definition_id: "city.default" } })",
            R"(Any(CheatResponse) { cheats { parameters { key: "a" } parameters { key: "a" } } })",
            R"(Any(UpgradeResponse) { upgrades { upgrade_definition_id: "upgrade.market" upgraded_stat_levels { key: "x" } } })",
        })
        EXPECT_THROW(Receive({entry}), WireFormatError) << entry;

    // These go to the converter directly instead of through a message. The first shop has two
    // pages sharing the id "a", the second has an offer with nothing in it.
    for (const char* shop : {R"(pages { id: "a" } pages { id: "a" })", "pages { offers {} }"})
        EXPECT_THROW(Get<ShopDtoConverter>().Convert(FromText<ShopDTO>(shop)), WireFormatError) << shop;
}

// Guards against a half-applied message: a handler that wrote the level before it looked at the
// dates would throw as well, but leave the new level behind.
TEST_F(ProtoHandlersTest, APlayerMessageWithoutItsDatesChangesNothing)
{
    // The values are read before the loop and compared after each throw, so the test does not
    // depend on which level and experience Connect happens to set.
    const int level = DPL::PlayerProfileDataProvider().GetPlayerLevel();
    const std::int64_t xp = DPL::PlayerProfileDataProvider().GetPlayerXp();
    // The first entry lacks registration_date and the second last_login, so both dates are shown
    // to be required on their own.
    for (
        const char* entry : {
            R"(Any(PlayerChangedResponse) { level: 9 xp: 77 last_login {} finished_tutorials: ["CityMapTutorial"] })",
            R"(Any(PlayerChangedResponse) { level: 9 xp: 77 registration_date {} tutorial_restore_point: "FirstQuarterTutorialStart" })",
        }) {
        EXPECT_THROW(Receive({entry}), WireFormatError) << entry;
        EXPECT_EQ(DPL::PlayerProfileDataProvider().GetPlayerLevel(), level) << entry;
        EXPECT_EQ(DPL::PlayerProfileDataProvider().GetPlayerXp(), xp) << entry;
        // The first entry names a finished tutorial. An empty record shows that the throw came
        // before tutorials were handed on.
        EXPECT_TRUE(Get<RecordingTutorials>().Finished.empty()) << entry;
    }
}

// Besides the spelling, this shows that the two dates count by being present: both are sent as
// empty messages and the player data is still taken over.
TEST_F(ProtoHandlersTest, TutorialNamesMatchInAnyCase)
{
    Receive({R"(Any(PlayerChangedResponse) { level: 2 xp: 4 last_login {} registration_date {}
        finished_tutorials: ["firstquartertutorial", "NoSuchTutorial"] tutorial_restore_point: "FIRSTQUARTERTUTORIALSTART" })"});

    EXPECT_EQ(DPL::PlayerProfileDataProvider().GetPlayerLevel(), 2);
    // The map is compared as a whole, so the lower-case name must have been matched to its key and
    // "NoSuchTutorial" must have been left out.
    EXPECT_EQ(Get<RecordingTutorials>().Finished, (TutorialFinishedMap{{TutorialKeys::FirstQuarterTutorial, true}}));
    EXPECT_EQ(Get<RecordingTutorials>().RestorePoint, TutorialRestorePoint::FirstQuarterTutorialStart);
}

// The push defines a quest and its task and, in the same message, reports progress on that task.
// The definitions have to be registered before the progress is read, because the reference to
// task.new could not be resolved otherwise.
TEST_F(ProtoHandlersTest, AQuestlineBringsItsDefinitionAndItsProgress)
{
    Receive({R"(Any(QuestlinesPush) { questlines {
        definition { id: "questline.new" process { timeskip_definition_id: "timeskip.default" }
            components { Any(QuestComponentDTO) { id: "quest.new" slot: Slot1 tasks { Any(GetResourceTaskRelativeDTO) {
                resource_definition_id: "resource.Special" quest_task { id: "task.new" value { value: 20 } } } } } } }
        progress { task_definition { type: "no/Such" definition_id: "task.gone" } }
        progress { task_definition Ref(GetResourceTaskRelativeDTO, task.new) progress { value: 7 } } } })"});

    // The first progress entry points to a task that does not exist. It is logged and skipped, and
    // the second entry still gets through.
    EXPECT_TRUE(TakeError("task.gone"));
    // The lookup goes through the ordinary definitions, which shows that a definition arriving by
    // push can be found like the ones from the design.
    const auto* task = Definition<GetResourceTaskRelativeDefinition>("task.new");
    ASSERT_TRUE(task);
    const TaskProgressionPtr progression = DPL::QuestlineDataProvider().GetTaskProgression(*task);
    ASSERT_TRUE(progression);
    // The two numbers have different origins: 7 is the progress entry's value, 20 the target from
    // the task's definition.
    EXPECT_EQ(progression->Progress, IdleNumber(7));
    EXPECT_EQ(progression->GetTargetValue(), IdleNumber(20));
}

// Follows a buff from its push to its removal, with an upgrade level arriving in the same batch as
// the push.
TEST_F(ProtoHandlersTest, BuffsComeAndGoAndUpgradesAreKept)
{
    // The body is kept apart from the type name so that BuffPush and BuffRemovedPush can carry
    // exactly the same buff.
    const std::string buff = R"({ Buffs { impact { buff_type: INCOME_AMOUNT calculation_type: MULTIPLY value: 3 }
        source { source_type: DEFINITION definition_id: "upgrade.market" cheat_id: "ignored" } duration { end { seconds: 5 } } } })";
    const auto& market = *Definition<UpgradeDefinition>("upgrade.market");
    Receive({"Any(BuffPush) " + buff, R"(Any(UpgradeResponse) { upgrades { upgrade_definition_id: "upgrade.market"
        upgraded_stat_levels { key: "upgradeStat.income" value: 3 } } })"});

    const BuffVO held = DPL::BuffDataProvider().GetBySource(market).at(0);
    EXPECT_EQ(held.Impact.Calculation, BuffCalculationEnum::MULTIPLY);
    // The source type is DEFINITION, so the cheat_id sent along with it is not taken over.
    EXPECT_FALSE(held.Source.CheatId);
    // The duration has an end and no start. The missing start becomes the earliest date there is,
    // which leaves the buff without a lower bound, while the end of 5 seconds becomes 5000 ms.
    EXPECT_EQ(held.Duration->Start, DateTime::MinValue());
    EXPECT_EQ(held.Duration->End, DateTime::FromUnixMilliseconds(5000));
    EXPECT_EQ(Get<IUpgradeService>().GetUpgradeVO(market)->GetLevel(), 3);
    EXPECT_FALSE(Context().TryResolve<UpgradeService>()) << "only the handler is given the service itself";

    Receive({"Any(BuffRemovedPush) " + buff});
    EXPECT_TRUE(DPL::BuffDataProvider().GetBySource(market).empty());
}

TEST_F(ProtoHandlersTest, AChestLendsItsAssetToContentWithoutOne)
{
    // Builds a chest whose own asset is "wood" and varies the asset of its contents, then returns
    // the asset that the converted contents end up with.
    const auto assetOf = [this](const std::string& contentAsset) {
        const auto chest = FromText<ChestDTO>(R"(chestDefinition Ref(ResourceDefinitionDTO, resource.chest_free)
            openableAt {} chest_asset_id: "wood" contents { asset_id: ")" +
                                              contentAsset + "\" }");
        return Get<ChestDtoConverter>().Convert(chest)->Content.AssetId;
    };
    // Two blanks count as no asset, so a plain check for an empty string would not be enough.
    EXPECT_EQ(assetOf("  "), "wood");
    EXPECT_EQ(assetOf("gold"), "gold");
}

// The presence of idleAmount decides the kind of resource, not its value. The first resource has
// an idle value of 0 beside a plain amount of 4, and it still becomes an idle resource.
TEST_F(ProtoHandlersTest, AnIdleAmountMakesAnIdleResourceWhateverItsValue)
{
    const auto& converter = Get<ResourceDtoConverter>();
    const ResourceChangesVO changes = converter.Convert(FromText<ResourceChangesDTO>(R"(overflow: ALWAYS
        resources { definition_id: "resource.SoftCurrency" amount: 4 idleAmount { value: 0 exp: 5 } }
        resources { definition_id: "resource.Premium" amount: 3000000000 })"));

    ASSERT_EQ(changes.IdleResources.size(), 1u);
    EXPECT_EQ(changes.IdleResources[0].Definition, Definition<ResourceDefinition>("resource.SoftCurrency"));
    EXPECT_EQ(changes.IdleResources[0].Amount.Value, 0);
    EXPECT_EQ(changes.IdleResources[0].Amount.Exp, 5);
    // One plain resource is left, so the 4 from the first entry was dropped instead of being
    // listed a second time.
    ASSERT_EQ(changes.Resources.size(), 1u);
    // 3'000'000'000 is above 2'147'483'647, the largest signed 32-bit number, so a narrowing step
    // on the way would show here.
    EXPECT_EQ(changes.Resources[0].Amount, 3'000'000'000);
    EXPECT_EQ(changes.Overflow, ResourceChangesDTO::ALWAYS);

    // In a plain list an idle amount is dropped, and only a positive one is worth a complaint.
    for (const auto& [value, complains] : {std::pair{-1.0, false}, {0.0, false}, {2.0, true}}) {
        // This passes the bare list of resources instead of the whole ResourceChangesDTO. The
        // parsed message is a temporary that ends with this statement, so the checks below look at
        // the converted result alone.
        const auto resources =
            converter.Convert(FromText<ResourceChangesDTO>(
                                  R"(resources { definition_id: "resource.Premium" amount: 6 idleAmount { value: )" +
                                  std::to_string(value) + " } }")
                                  .resources());
        EXPECT_EQ(resources.at(0).Amount, 6);
        // TakeError returns whether such an error was logged, so the same line checks both
        // outcomes: false for -1 and 0, true for 2.
        EXPECT_EQ(TakeError("contains an idle number although not allowed"), complains) << value;
    }
}

// Sends nothing but the id. Each absent field has to turn into a neutral value: no active stat,
// the earliest date as start and no levels.
TEST_F(ProtoHandlersTest, AnUpgradeWithoutActiveStatOrStartIsIdle)
{
    const UpgradePtr upgrade =
        Get<UpgradeDtoConverter>().Convert(FromText<UpgradeDTO>(R"(upgrade_definition_id: "upgrade.market")"));
    ASSERT_TRUE(upgrade);
    EXPECT_EQ(upgrade->ActiveUpgradeDefinition, nullptr);
    EXPECT_EQ(upgrade->ActiveUpgradeStart, DateTime::MinValue());
    EXPECT_TRUE(upgrade->UpgradeLevels.empty());
    // Being idle is a normal state, so the missing fields must not be reported as errors.
    EXPECT_TRUE(TakeErrors().empty());
}

// Four messages build up one guild. Members and applications name it by guild_id 3, the entity_id
// of the guild pushed first.
TEST_F(ProtoHandlersTest, AGuildArrivesWithItsMembersAndThePlayersChainOfRanks)
{
    Receive({
        R"(Any(GuildPush) { guild { entity_id: 3 settings { name: "Bakers" } stickers: CHATTY } })",
        R"(Any(GuildMembersResponse) { guild_id: 3 members { name: "Ada" role { definition_id: "role.leader" } } members { name: "Bo" } })",
        R"(Any(GuildApplicationsResponse) { guild_id: 3 applications { name: "Cy" } })",
        R"(Any(GuildAccountPush) { role { definition_id: "a" lower_rank { permission: "KICK" lower_rank { definition_id: "c" } } } })",
    });

    const GuildPtr guild = DPL::GuildDataProvider().GuildVO();
    EXPECT_EQ(guild->GuildSettingsVO.Name, "Bakers");
    EXPECT_EQ(guild->GuildMembersVO.value().at(0).RoleDefinitionId, "role.leader");
    // "Bo" was sent without a role. That has to remain distinguishable from a role with an empty
    // id, hence the comparison with nullopt.
    EXPECT_EQ(guild->GuildMembersVO.value().at(1).RoleDefinitionId, std::nullopt);
    EXPECT_EQ(guild->GuildApplicationsVO.value().at(0).Name, "Cy");
    // The ranks are nested three deep: "a", then one with the permission KICK and no id, then "c".
    // The provider hands out the top one, so its LowerRank is the middle rank.
    const RoleDefinition* second = DPL::GuildDataProvider().GuildRoleDefinition()->LowerRank;
    EXPECT_EQ(second->Permission, std::vector<std::string>{"KICK"});
    EXPECT_EQ(second->LowerRank->DefinitionId, "c");
    // The chain ends with a null pointer, which code walking down the ranks can use as its stop.
    EXPECT_EQ(second->LowerRank->LowerRank, nullptr);
}

TEST_F(ProtoHandlersTest, TimeFlagsAndCohortsReachTheirModelsAndOtherMessagesAreIgnored)
{
    // The last two entries have no check of their own below. They pass if Receive takes them
    // without throwing.
    Receive({
        "Any(ServerTimeDTO) { current_time { seconds: 77 } }",
        R"(Any(FeatureFlagsResponse) { features { key: "ABCOHORT" value: true } })",
        R"(Any(AbcohortResponse) { ab_tests { key: "test_flag" value: "b" } })",
        R"(Any(CheatResponse) { cheats { type: "resource" } })",
        "Any(GetResourceResponse) {}",
    });

    EXPECT_EQ(Now(), DateTime::FromUnixMilliseconds(77'000));
    EXPECT_TRUE(Get<Core::FeatureFlagsModel>().IsFeatureFlagActive("ABCOHORT"));
    EXPECT_EQ(Get<Core::IABCohortModel>().GetActiveAbTests().at("test_flag"), "b");

    // Each message replaces what came before, also by nothing; the later of two clocks sets the offset.
    Receive({
        "Any(FeatureFlagsResponse) {}",
        "Any(AbcohortResponse) {}",
        "Any(ServerTimeDTO) { current_time { seconds: 90 } }",
        "Any(ServerTimeDTO) { current_time { seconds: 80 } }",
    });
    EXPECT_FALSE(Get<Core::FeatureFlagsModel>().IsFeatureFlagActive("ABCOHORT"));
    EXPECT_TRUE(Get<Core::FeatureFlagsModel>().GetActiveFeatureFlags().empty());
    EXPECT_TRUE(Get<Core::IABCohortModel>().GetActiveAbTests().empty());
    // Later means later in the batch: 80 wins over 90, so the clock can also be set back.
    EXPECT_EQ(Now(), DateTime::FromUnixMilliseconds(80'000));
}

// Asks twice, once with the schedule "weekly" and once without one. The first request is turned
// down with an error and the second is answered by the peer.
TEST_F(ProtoHandlersTest, OnlyThePlayerLevelRankingIsAskedForAndItsAnswerAnnounced)
{
    // Recording has to begin before the requests, as it collects messages while they are
    // published. The reference stays bound to the growing list.
    const auto& received = Record<RankingMessages::RankingReceivedMessage>();
    Peer.Route("/game/ranking/player/around",
               Answer({R"(Any(RankingResponse) { start_time {} ranking { name: "Ada" rank: 2 score: 9 } })"}));
    Get<IRankingService>().SendRankingPlayerAroundRequest("player-level", "weekly");
    Get<IRankingService>().SendRankingPlayerAroundRequest("player-level");
    Settle();

    EXPECT_TRUE(TakeError("Unexpected ranking requested: player-level:weekly"));
    // A single announcement shows that the request with a schedule brought no ranking of its own.
    ASSERT_EQ(received.size(), 1u);
    const RankingVO& ranking = received[0].RankingVO;
    // The answer does contain a start_time, but an empty one. A time of zero is read as no start
    // time.
    EXPECT_FALSE(ranking.ScheduleName || ranking.StartTime);
    EXPECT_EQ(ranking.Entries.at(0).Rank, 2);
}

// The counterpart to the empty start_time above: here one of its two parts is set in each message,
// and both times must be kept.
TEST_F(ProtoHandlersTest, ARankingKeepsAStartTimeThatIsNotZero)
{
    const auto& received = Record<RankingMessages::RankingReceivedMessage>();
    Receive(
        {"Any(RankingResponse) { start_time { nanos: 500 } }", "Any(RankingResponse) { start_time { seconds: 7 } }"});

    ASSERT_EQ(received.size(), 2u);
    // The seconds are 0 in this message, so testing them alone would lose the time. A tick is 100
    // nanoseconds, which makes 500 nanoseconds 5 ticks.
    EXPECT_EQ(received[0].RankingVO.StartTime, DateTime::UnixEpoch() + Engine::TimeSpan::FromTicks(5));
    EXPECT_EQ(received[1].RankingVO.StartTime, DateTime::FromUnixMilliseconds(7'000));
}

} // namespace
} // namespace Testing
