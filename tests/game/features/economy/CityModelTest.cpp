/*
 * Exercises the rules by which cities, quarters, buildings, chests and properties change state, on
 * a small economy that the base fixture starts. Each test changes the state through a service or
 * an action, then reads it back through the data providers, the messages published and the last
 * request sent. The order of messages is checked through one shared log, which a test fills by
 * naming the message types it cares about. Refused actions return their reason as text and also
 * leave an error, which the tests take back out of the error log.
 */
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/features/building/BuildingMessages.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/building/PlaceBuildingAction.h"
#include "game/features/building/UpgradeBuildingAction.h"
#include "game/features/chest/ChestMessages.h"
#include "game/features/chest/ChestModel.h"
#include "game/features/chest/ChestVO.h"
#include "game/features/city/CityMessages.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/city/ICityService.h"
#include "game/features/idle/IdleMessages.h"
#include "game/features/player/IPlayerProfileService.h"
#include "game/features/property/BuildPropertyAction.h"
#include "game/features/property/IPropertyDataProvider.h"
#include "game/features/property/PropertyMessages.h"
#include "game/features/property/PropertyVO.h"
#include "game/features/quarter/BuildQuarterAction.h"
#include "game/features/quarter/CollectProductionFromQuarterAction.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/IQuarterService.h"
#include "game/features/quarter/PrestigeQuarterAction.h"
#include "game/features/quarter/QuarterMessages.h"
#include "game/features/quests/IQuestlineDataProvider.h"
#include "game/features/quests/QuestlineVO.h"
#include "game/features/save/GameStateModel.h"
#include "game/features/structure/BuildStructureAction.h"
#include "schema/building.pb.h"
#include "schema/quarter.pb.h"
#include "tests/game/support/EconomyTest.h"

#include <gmock/gmock.h>

namespace Zavrinto::Game {
namespace {

using Modules::IdleNumber;
using testing::ElementsAre;
using testing::Pair;

// The economy is started in the constructor, so City and Quarter are usable from the first line of
// a test.
struct CityModel : Testing::EconomyTest {
    CityModel() { StartEconomy(); }

    /// From now on, `name` is noted in Announced whenever a T is published.
    template <class T>
    void Note(const char* name)
    {
        // All noted types append to the same list, so it shows the order across types and not just
        // the count of each. The pointer is kept by the subscription, so name has to outlive it,
        // as a string literal does.
        Hub().Subscribe<T>(this, [this, name](const T&) { Announced.push_back(name); });
    }

    // Returns the refusal text of the action, which is empty when the building was placed.
    std::string Place(int slot) { return Actions().PlaceBuildingAction->Execute({Quarter, Slot(slot)}); }

    /// A city of a definition that the design does not have.
    CityPtr OtherCity(const char* id)
    {
        // The city is built from a reference to its definition, so the fixture owns the
        // definition. Holding it by unique_ptr keeps its address fixed when the vector grows for
        // another city.
        _otherDefinitions.push_back(std::make_unique<CityDefinition>());
        _otherDefinitions.back()->DefinitionId = id;
        return std::make_shared<CityVO>(*_otherDefinitions.back());
    }

    const IQuarterDataProvider& Quarters() { return DPL::QuarterDataProvider(); }
    /// What the open tasks of earning the quarters' currency have counted, by task.
    std::map<std::string, double> IncomeCounted()
    {
        // The map sorts by task id, which gives the ElementsAre checks a fixed order.
        std::map<std::string, double> counted;
        for (const TaskProgressionPtr& task :
             DPL::QuestlineDataProvider().GetActiveQuestProgressions(QuestTaskKind::GetResource))
            counted[task->TaskDefinition->DefinitionId] = task->Progress.GetFloat();
        return counted;
    }
    const QuarterPrestigeDefinition* Level(int level) const
    {
        // The index starts at zero, so Level(4) is the fifth level. The design has no level 5, as
        // the prestige lookup test shows.
        return Quarter->QuarterDefinition->QuarterPrestigeDefinitions.at(level);
    }

    std::vector<std::string> Announced;

private:
    std::vector<std::unique_ptr<CityDefinition>> _otherDefinitions;
};

TEST_F(CityModel, CitiesAreReplacedOnlyByNewerStatesAndAnnouncedWhenStored)
{
    const auto& updates = Record<CityMessages::CityUpdatedMessage>();
    const auto& selections = Record<CityMessages::CitySelectedMessage>();
    const ICitiesDataProvider& cities = DPL::CitiesDataProvider();

    // The copy carries the same LastUpdate as the stored city. Equal is not newer, so the first
    // update is dropped without a message, and only the one stamped with Now() gets through.
    const auto same = std::make_shared<CityVO>(*City);
    Get<ICityService>().UpdateCity(same);
    EXPECT_EQ(cities.SelectedCity(), City) << "as old as the stored one";
    EXPECT_TRUE(updates.empty());
    same->LastUpdate = Now();
    Get<ICityService>().UpdateCity(same);
    EXPECT_EQ(cities.SelectedCity(), same);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].CityVO, same);

    const CityPtr other = OtherCity("city.other");
    other->EntityId = 7;
    Get<ICityService>().UpdateCity(other);
    EXPECT_EQ(cities.GetCityByEntityId(7), other) << "a city not held yet is stored however old";
    EXPECT_EQ(updates.size(), 2u);
    // Emptying the caller's vector must leave the two cities in the model untouched.
    std::vector<CityPtr> all = cities.GetAllCities();
    all.clear();
    EXPECT_EQ(cities.GetAllCities().size(), 2u);

    EXPECT_TRUE(other->AreAllQuartersComplete()) << "without quarters";
    EXPECT_FALSE(same->AreAllQuartersComplete());
    Get<IQuarterService>().CompleteQuarter(Quarter, Now());
    EXPECT_TRUE(same->AreAllQuartersComplete());

    // Selecting an unknown id is not ignored: it clears the selection and still publishes a
    // message, whose city is null. Listeners therefore have to cope with a null CityVO.
    Get<ICityService>().SelectCity("city.nowhere");
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_EQ(selections[0].CityVO, nullptr);
    EXPECT_EQ(cities.SelectedCity(), nullptr);
}

TEST_F(CityModel, SelectingTheOpenQuarterAgainOnlyRemembersIt)
{
    const auto& selected = Record<QuarterMessages::QuarterSelectedMessage>();
    const auto& deselected = Record<QuarterMessages::QuarterDeselectedMessage>();
    const ICitiesDataProvider& cities = DPL::CitiesDataProvider();

    // The quarter is already open when the test starts, so this call publishes nothing, yet it
    // still records the quarter as the last one visited.
    Get<IQuarterService>().SelectQuarter(Quarter->QuarterDefinition);
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(cities.LastVisitedCityGroup(), Quarter);

    Get<IQuarterService>().DeselectQuarter();
    // With nothing selected any more, the second call publishes no further message, so the count
    // below stays at 1. The last visited quarter outlives the deselection.
    Get<IQuarterService>().DeselectQuarter();
    EXPECT_EQ(deselected.size(), 1u);
    EXPECT_TRUE(cities.IsInCityMode());
    EXPECT_EQ(cities.LastVisitedCityGroup(), Quarter);
    EXPECT_EQ(Quarter->LastQuarterClosedDate, Now());
}

TEST_F(CityModel, PrestigeLevelsAreFoundAroundTheCurrentOne)
{
    const QuarterDefinition& definition = *Quarter->QuarterDefinition;
    EXPECT_EQ(Quarters().GetPrestigeDefinition(definition, 5), nullptr);
    EXPECT_EQ(Quarters().GetPrestigeDefinition(definition, 4), Level(4));
    EXPECT_EQ(Quarters().GetLatestCompletedPrestigeDefinition(*Quarter), nullptr);
    EXPECT_FALSE(Quarters().ShouldPrestigeUpgradeBubbleShow(Quarter.get())) << "under construction";

    // PrestigeLevel names the level being worked on while the state is PRESTIGING, so the latest
    // completed one is a level lower: 1 here. Once the state is COMPLETE, the same number counts
    // as completed and the answer becomes 2.
    Quarter->PrestigeLevel = 2;
    Quarter->CurrentState = PRESTIGING;
    EXPECT_EQ(Quarters().GetLatestCompletedPrestigeDefinition(*Quarter), Level(1));
    EXPECT_FALSE(Quarter->IsProductionCollectable(Now()));

    Quarter->CurrentState = COMPLETE;
    EXPECT_EQ(Quarters().GetLatestCompletedPrestigeDefinition(*Quarter), Level(2));
    EXPECT_TRUE(Quarters().ShouldPrestigeUpgradeBubbleShow(Quarter.get()));
    // At the last level there is nothing to go on to, so the next definition is null and the
    // bubble stays hidden although the quarter is complete.
    Quarter->PrestigeLevel = 4;
    EXPECT_EQ(&Quarter->PrestigeDefinition(), Level(4));
    EXPECT_EQ(Quarter->GetNextPrestigeDefinition(), nullptr);
    EXPECT_FALSE(Quarters().ShouldPrestigeUpgradeBubbleShow(Quarter.get()));
}

TEST_F(CityModel, AQuarterKnowsItsPlaceOnTheMapAndItsHighestSlot)
{
    // Position is the low corner, not the centre. With half sizes of 6 and 5 the centre is (2 + 6,
    // 3 + 5) = (8, 8) and the far corner is (14, 13).
    Quarter->Position = {2, 3};
    EXPECT_EQ(Quarter->CenterPosition3(), Engine::Vector3(8, 0, 8));
    EXPECT_EQ(Quarter->BoundsWorldSpace().Max(), Engine::Vector3(14, 0, 13));
    // Inside the bounds or on their edge the distance is 0. (5, 1) lies 2 below the low edge at 3,
    // (20, 8) lies 6 beyond 14, and (17, 17) misses the corner by 3 and 4, which makes 5 along the
    // diagonal.
    const struct {
        Engine::Vector2 Point;
        float Distance;
    } points[] = {{{5, 5}, 0}, {{14, 13}, 0}, {{5, 1}, 2}, {{20, 8}, 6}, {{17, 17}, 5}};
    for (const auto& [point, distance] : points)
        EXPECT_FLOAT_EQ(Quarter->CalcClosestDistanceToBounds(point), distance) << point.x << ", " << point.y;

    EXPECT_EQ(Quarter->GetLatestUnlockedBuilding(), BUILDING_SLOT_1);
    SetIdleCurrency(3000);
    // Slot 3 is filled before slot 1, so neither the order of placing nor the raw enum value may
    // decide which slot is the highest. An empty quarter answers with slot 1.
    EXPECT_EQ(Place(3), "");
    EXPECT_EQ(Place(1), "");
    EXPECT_EQ(Quarter->GetLatestUnlockedBuilding(), BUILDING_SLOT_3) << "though its number is the smaller";
    EXPECT_EQ(Quarter->GetTimespanSinceLastQuarterProductionCollection(Now()), Engine::TimeSpan::Zero());
}

TEST_F(CityModel, UnbuiltAndUnfinishedQuartersAreLookedForWhereTheyBelong)
{
    const auto* second = Definition<QuarterDefinition>("quarter.test_02");
    const QuarterDefinition* first = Quarter->QuarterDefinition;
    EXPECT_TRUE(Quarters().IsRequiredQuarterBuilt(*second)) << "though still under construction";
    // Null entries in the list are skipped. The first quarter counts as built because the city
    // holds it, even while it is under construction, so only the second is left.
    EXPECT_EQ(Quarters().GetAnyUnbuiltQuarter({nullptr, first, second}), second);
    EXPECT_EQ(Quarters().GetAnyUnbuiltQuarter({nullptr, first}), nullptr);

    // The other city holds an unfinished quarter and is the selected one, yet the search still
    // returns the default city's Quarter. After that one is completed the answer is null, although
    // the quarter elsewhere is still unfinished.
    const CityPtr other = OtherCity("city.other");
    const auto elsewhere = std::make_shared<QuarterVO>(*second);
    elsewhere->CityDefinitionId = other->DefinitionId();
    other->Quarters[second->DefinitionId] = elsewhere;
    Get<ICityService>().UpdateCity(other);
    Get<ICityService>().SelectCity(other->DefinitionId());
    EXPECT_EQ(Quarters().GetNotCompletedQuarter(), Quarter);
    Get<IQuarterService>().CompleteQuarter(Quarter, Now());
    EXPECT_EQ(Quarters().GetNotCompletedQuarter(), nullptr) << "only the default city's count";
}

TEST_F(CityModel, PlacingAndUpgradingAnnounceTheirChangesInOrder)
{
    Note<IdleMessages::ResourceUpdatedMessage>("idle");
    Note<QuarterMessages::QuarterUpdatedMessage>("quarter");
    Note<IdleMessages::BuildingMilestoneReachedMessage>("milestone");
    Note<BuildingMessages::BuildingLevelChangedMessage>("level");
    Note<BuildingMessages::BuildingUpdatedMessage>("building");

    // This refusal publishes none of the noted messages, as the exact list after the successful
    // placing proves.
    EXPECT_EQ(Actions().UpgradeBuildingAction->Execute({Quarter, Slot(1), 1, IdleNumber(9)}),
              "Slot is not occupied yet.");
    EXPECT_EQ(Place(1), "");
    EXPECT_THAT(Announced, ElementsAre("idle", "quarter", "level"));
    // The stall is not automated yet, so it adds nothing to the automated maximum, while the
    // maximum over all buildings already counts its 2 a cycle.
    EXPECT_FALSE(Quarters().GetMaxPerCycleProductionFromAutomatedBuildings(Quarter.get()));
    EXPECT_EQ(Quarters().GetMaxPerCycleProductionFromAllBuildings(Quarter.get()), IdleNumber(2));

    // Clearing the slot allows the same building to be placed a second time, which must not list
    // its kind again among the introduced ones.
    Quarter->Buildings.clear();
    SetIdleCurrency(10);
    EXPECT_EQ(Place(1), "");
    EXPECT_EQ(City->IntroducedBuildings.size(), 1u) << "each kind once";

    BuildingVO& stall = *Quarter->Buildings.at(0);
    stall.Production.Automated = true;
    // Ten seconds back makes a cycle due at the moment of the upgrade. The 9 on hand pays the
    // price exactly, and the due cycle then pays 4, the rate of level 2, so 9 - 9 + 4 = 4 remain.
    // At the old level it would have paid 2.
    stall.Production.LastCollectTime = Now().AddSeconds(-10);
    SetIdleCurrency(9);
    Announced.clear();
    EXPECT_EQ(Actions().UpgradeBuildingAction->Execute({Quarter, Slot(1), 1, IdleNumber(9)}), "");
    EXPECT_THAT(Announced, ElementsAre("idle", "idle", "level", "building")) << "the due cycle, at the new level";
    EXPECT_EQ(IdleCurrency(), 4);
    const auto& request = Gateway().Requests.back().Body<UpgradeBuildingRequest>();
    EXPECT_EQ(request.levels_to_upgrade(), 1);
    EXPECT_EQ(static_cast<int>(request.buildingslot()), 625758693);

    EXPECT_TRUE(TakeError("Slot is not occupied yet."));
}

TEST_F(CityModel, AQuarterIsBuiltAfterItsPredecessorAndWhileNoOtherIsUnfinished)
{
    const auto* second = Definition<QuarterDefinition>("quarter.test_02");
    const auto build = [&] { return Actions().BuildQuarterAction->Execute({second, City}); };
    // Two conditions fail at once here, and the level is checked before the predecessor. Once the
    // level is raised, the same call reports the predecessor instead.
    EXPECT_EQ(build(), "Influence level not high enough") << "the first reason of two";
    Get<IPlayerProfileService>().UpdatePlayerLevelAndXp(2, 0);
    EXPECT_EQ(build(), "Previous Quarter not complete");
    Get<IQuarterService>().CompleteQuarter(Quarter, Now());

    QuarterDefinition renovatedDefinition;
    renovatedDefinition.DefinitionId = "quarter.renovated";
    const auto renovated = std::make_shared<QuarterVO>(renovatedDefinition);
    // A quarter in PRESTIGING blocks a new one just as one under construction does. It is erased
    // again before the build that should succeed, and before its local definition goes out of
    // scope.
    renovated->CurrentState = PRESTIGING;
    City->Quarters[renovatedDefinition.DefinitionId] = renovated;
    EXPECT_EQ(build(), "Other Quarter already under construction");
    City->Quarters.erase(renovatedDefinition.DefinitionId);
    EXPECT_EQ(TakeErrors().size(), 3u);

    // Subscribed only after the refusals, so the log holds just what the successful build
    // publishes.
    Note<QuarterMessages::QuarterBuildMessage>("built");
    Note<QuarterMessages::QuarterUpdatedMessage>("quarter");
    EXPECT_EQ(build(), "");
    EXPECT_THAT(Announced, ElementsAre("built", "quarter"));
    const QuarterPtr built = City->GetQuarterByDefinitionId(*second);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->CurrentState, CONSTRUCTING);
    EXPECT_EQ(built->IdleResource.Amount, IdleNumber(10)) << "the level's initial resources";
    // The 10 opening resources are in the quarter, but the task that counts earnings stays at 0,
    // so opening resources must not pass through the path that counts as income.
    EXPECT_THAT(IncomeCounted(), ElementsAre(Pair("task.test_02_0_earn", 0))) << "what it opens with is no income";
    const auto& request = Gateway().Requests.back().Body<BuildQuarterRequest>();
    EXPECT_EQ(request.quarter_definition_id(), "quarter.test_02");
    EXPECT_EQ(request.city_definition_id(), "city.default");
}

TEST_F(CityModel, APrestigeStartsTheNextLevelAfresh)
{
    EXPECT_EQ(Place(1), "");
    Get<IQuarterService>().CompleteQuarter(Quarter, Now());
    // Set by hand so that the prestige below leads from level 1 to level 2, although the
    // definition passed to the action is that of level 4.
    Quarter->PrestigeLevel = 1;
    Grant("resource.City", 100);
    EXPECT_EQ(Actions().CollectProductionFromQuarterAction->Execute({Quarter, City}),
              "Quarter production is not collectable.")
        << "below the harvest minimum";

    Note<QuarterMessages::QuarterPrestigedMessage>("prestiged");
    Note<QuarterMessages::QuarterUpdatedMessage>("quarter");
    EXPECT_EQ(Actions().PrestigeQuarterAction->Execute({Level(4), Quarter, City}), "");
    EXPECT_THAT(Announced, ElementsAre("prestiged", "quarter"));
    // The quarter moves one level up from its own, whatever definition the caller passed. The
    // request still names the definition that was passed, so the two can differ.
    EXPECT_EQ(Quarter->PrestigeLevel, 2);
    EXPECT_EQ(Quarter->CurrentState, PRESTIGING);
    EXPECT_TRUE(Quarter->Buildings.empty());
    EXPECT_EQ(IdleCurrency(), 10) << "nothing but the new level's initial resources";
    EXPECT_THAT(IncomeCounted(), ElementsAre(Pair(testing::EndsWith("_earn"), 0))) << "what it opens with is no income";
    EXPECT_EQ(Quarter->LastProductionCollected, Now());
    // The whole 100 granted above is spent on the new level.
    EXPECT_EQ(Amount("resource.City"), 0);
    EXPECT_EQ(Gateway().Requests.back().Body<PrestigeQuarterRequest>().prestige_definition_id(), Level(4)->DefinitionId)
        << "the one asked for, not the one reached";

    // While the quarter is in PRESTIGING its production cannot be collected, whatever the time.
    EXPECT_EQ(Actions().CollectProductionFromQuarterAction->Execute({Quarter, City}),
              "Quarter production is not collectable.");
    Quarter->PrestigeLevel = 4;
    Quarter->CurrentState = COMPLETE;
    // Level 4 has no successor, so the action refuses even though the definition passed exists.
    // Together with the two refused collections this makes the three errors taken below.
    EXPECT_EQ(Actions().PrestigeQuarterAction->Execute({Level(4), Quarter, City}), "Game definition not found.");
    EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(CityModel, AServerQuarterReplacesOnlyWhatTheSaveDoesNotCover)
{
    Note<QuarterMessages::QuarterUpdatedMessage>("quarter");
    const auto server = std::make_shared<QuarterVO>(*Quarter);
    server->LastUpdate = Now();
    // The server's copy is newer than the held quarter, but there is no saved state to prove that
    // the server already knows the local changes, so it is rejected with an error and no message.
    Get<IQuarterService>().HandleUpdateQuarterResponse(server);
    EXPECT_TRUE(TakeError("Backend quarter state is outdated.")) << "while nothing is saved, predictions are kept";
    EXPECT_EQ(City->GetQuarterByDefinitionId(Quarter->DefinitionId()), Quarter);
    EXPECT_TRUE(Announced.empty());

    // The save is now one second older than the server's quarter, so the server's copy wins. It
    // also takes over the selection, since the selected quarter has to be the object that the city
    // holds.
    Get<GameStateModel>().SavedGameState = GameStateVO{.LastUpdate = Now().AddSeconds(-1)};
    Get<IQuarterService>().HandleUpdateQuarterResponse(server);
    EXPECT_EQ(City->GetQuarterByDefinitionId(Quarter->DefinitionId()), server);
    EXPECT_EQ(DPL::CitiesDataProvider().SelectedQuarter(), server);

    // This save is a minute newer than any server state here, which would keep a held quarter in
    // place. The city does not hold this one, so there is no local state to lose and it is stored
    // all the same.
    Get<GameStateModel>().SavedGameState->LastUpdate = Now().AddSeconds(60);
    const auto unheld = std::make_shared<QuarterVO>(*Definition<QuarterDefinition>("quarter.test_02"));
    unheld->CityDefinitionId = City->DefinitionId();
    Get<IQuarterService>().HandleUpdateQuarterResponse(unheld);
    EXPECT_EQ(City->GetQuarterByDefinitionId("quarter.test_02"), unheld);
    // One message for the quarter that was replaced and one for the quarter that was added. The
    // rejected update published none.
    EXPECT_EQ(Announced.size(), 2u);

    Announced.clear();
    Note<QuarterMessages::QuarterCompletedMessage>("completed");
    Note<CityMessages::CityUpdatedMessage>("city");
    // Completing announces the quarter twice, first as completed and then as updated, and the city
    // last.
    Get<IQuarterService>().CompleteQuarter(unheld, Now());
    EXPECT_THAT(Announced, ElementsAre("completed", "quarter", "city"));
}

TEST_F(CityModel, ChestsAreOfferedWithTheShopEarliestFirst)
{
    IChestModel& chests = Get<IChestModel>();
    const IChestDataProvider& offered = DPL::ChestDataProvider();
    const auto& changes = Record<ChestMessages::ChestUpdatedMessage>();
    const auto chest = [this](int id, double openableIn) {
        auto made = std::make_shared<ChestVO>();
        made->EntityId = id;
        made->OpenableAt = Now().AddSeconds(openableIn);
        return made;
    };
    const ChestPtr first = chest(1, 60), second = chest(2, 60), later = chest(3, 600);
    // The latest to open is stored first, so the order of storing and the order of opening differ.
    // Until the shop is unlocked the chests are held but not offered.
    for (const ChestPtr& each : {later, first, second})
        chests.AddChest(each);
    EXPECT_TRUE(offered.GetChests().empty());
    EXPECT_EQ(offered.GetNextClaimableChest(), nullptr);

    Grant("resource.unlock_shop", 1);
    // Three additions and the unlocking of the shop make four messages. An addition is announced
    // even while nothing is offered.
    EXPECT_EQ(changes.size(), 4u);
    EXPECT_EQ(offered.GetNextClaimableChest(), first) << "the earlier stored of two at one time";
    chests.SetChestVisible(1, false);
    EXPECT_THAT(offered.GetChests(), ElementsAre(later, second));
    EXPECT_EQ(offered.GetNextClaimableChest(), first) << "also while it is being opened";
    // Hiding a hidden chest and removing an unknown id change nothing and publish nothing, so only
    // the first hiding raises the count from 4 to 5.
    chests.SetChestVisible(1, false);
    chests.RemoveChest(99);
    EXPECT_EQ(changes.size(), 5u);

    // A new object with the id of the hidden chest replaces it, becomes visible and moves to the
    // end. Chests 1 and 2 open at the same time, so the tie now goes to chest 2, which is stored
    // earlier.
    const ChestPtr again = chest(1, 60);
    chests.AddChest(again);
    EXPECT_THAT(offered.GetChests(), ElementsAre(later, second, again));
    EXPECT_EQ(offered.GetNextClaimableChest(), second);
}

TEST_F(CityModel, APropertyIsUnlockedByExactlyOneKey)
{
    const auto* home = Definition<PropertyDefinition>("property.player_home");
    const IPropertyDataProvider& properties = DPL::PropertyDataProvider();
    const auto& unlocked = Record<PropertyMessages::PropertyUnlockedMessage>();
    EXPECT_EQ(properties.GetPropertyKeyItemStructuresCount(*home), 1);
    EXPECT_EQ(properties.GetPropertyNormalStructuresCount(*home), 1);
    EXPECT_EQ(home->GetSlot(*home->Structures[1]->StructureDefinition), BUILDING_SLOT_2);

    // Two keys at once are an invalid change: an error is logged and the property stays locked.
    // The following change by one unlocks it.
    Grant("resource.property_player_home", 2);
    EXPECT_TRUE(TakeError("Invalid state of property resource: DefinitionId: resource.property_player_home"));
    EXPECT_TRUE(unlocked.empty());
    Grant("resource.property_player_home", 1);
    EXPECT_EQ(unlocked.size(), 1u);
    EXPECT_TRUE(properties.IsPropertyUnlocked(*home));

    Grant("resource.City", 50);
    EXPECT_EQ(Actions().BuildPropertyAction->Execute({home, City}), "");
    const PropertyPtr property = properties.GetProperty(*home);
    ASSERT_TRUE(property);
    // A new property starts without structures; each one is built by its own action. A null slot
    // is refused with a message and not dereferenced.
    EXPECT_TRUE(property->Structures.empty());
    EXPECT_EQ(Actions().BuildStructureAction->Execute({property, nullptr}), "Game definition not found.");
    EXPECT_TRUE(TakeError("Game definition not found."));
    // A property nobody owns has no slots to fill.
    EXPECT_EQ(Actions().BuildStructureAction->Execute({nullptr, home->Structures[0]}), "Game definition not found.");
    EXPECT_TRUE(TakeError("Game definition not found."));
}

} // namespace
} // namespace Zavrinto::Game
