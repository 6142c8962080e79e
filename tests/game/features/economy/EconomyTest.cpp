/*
 * Plays the economy through its actions and services while the tests control the clock: buildings
 * earn in cycles, managers automate and multiply them, and quarters are completed and prestiged.
 * Much of it concerns time away, which is either paid at once or held for a welcome-back popup,
 * and which must not be paid twice. Results are read from the balance, the published messages, the
 * opened popups and the requests sent. The popup shows with a delay, so tests run 1.5 s before
 * counting it; that is shorter than the stall's cycle of 2 s.
 */
#include "tests/game/support/EconomyTest.h"

#include "game/design/DesignIds.h"
#include "game/design/definitions/AdDefinition.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/design/definitions/UpgradeDefinition.h"
#include "game/features/ads/RewardVideoAdAction.h"
#include "game/features/buffs/BuffFactory.h"
#include "game/features/buffs/IBuffService.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/building/IBuildingDataProvider.h"
#include "game/features/building/PlaceBuildingAction.h"
#include "game/features/building/UpgradeBuildingAction.h"
#include "game/features/chest/ChestMessages.h"
#include "game/features/chest/ChestVO.h"
#include "game/features/chest/IChestDataProvider.h"
#include "game/features/chest/IChestService.h"
#include "game/features/city/CityStateMessages.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/city/ICityService.h"
#include "game/features/idle/IdleMessages.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/ManagerMessages.h"
#include "game/features/managers/ManagerVO.h"
#include "game/features/managers/UpgradeManagerAction.h"
#include "game/features/production/AutomateProductionAction.h"
#include "game/features/production/CollectProductionManualAction.h"
#include "game/features/production/ICityProductionDataProvider.h"
#include "game/features/production/IQuarterProductionDataProvider.h"
#include "game/features/production/IQuarterProductionService.h"
#include "game/features/property/BuildPropertyAction.h"
#include "game/features/property/IPropertyDataProvider.h"
#include "game/features/property/PropertyVO.h"
#include "game/features/purchase/IPurchaseService.h"
#include "game/features/quarter/CollectProductionFromQuarterAction.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/IQuarterService.h"
#include "game/features/quarter/PrestigeQuarterAction.h"
#include "game/features/quarter/QuarterStateMessages.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/features/resources/IResourceService.h"
#include "game/features/structure/BuildStructureAction.h"
#include "game/features/upgrades/IUpgradeService.h"
#include "game/features/upgrades/UpgradeVO.h"
#include "game/network/NetworkMessages.h"
#include "game/network/converters/IdleNumberDtoConverter.h"
#include "game/network/wire/DtoConverterHelper.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "schema/ads.pb.h"
#include "schema/building.pb.h"
#include "schema/communication.pb.h"
#include "schema/quarter.pb.h"
#include "tests/game/support/UiTest.h"

namespace Zavrinto::Game {
namespace {

using Engine::TimeSpan;
using Modules::IdleNumber;

struct Economy : Testing::EconomyTest {
    Economy() { StartEconomy(); }

    // Adds up the prices of the levels after the current one and passes the sum along with the
    // request. From level 1, Upgrade(4) takes the prices of levels 2 to 5: 9 + 13 + 21 + 37 = 80.
    // The result is the refusal text, empty on success.
    std::string Upgrade(int levels)
    {
        IdleNumber cost;
        for (int i = 1; i <= levels; ++i)
            cost += Stall().BuildingDefinition->GetUpgradeCostForLevel(Stall().Level + i);
        return Actions().UpgradeBuildingAction->Execute({Quarter, Slot(1), levels, cost});
    }

    /// A food stall that earns 2 every 2 seconds by itself, in an otherwise empty quarter.
    void RunAutomatedStall()
    {
        Actions().PlaceBuildingAction->Execute({Quarter, Slot(1)});
        // Set directly, because AutomateProductionAction refuses without a manager.
        Stall().Production.Automated = true;
    }

    // Needs a placed building. The reference goes stale once Buildings is cleared, as a prestige
    // does.
    BuildingVO& Stall() { return *Quarter->Buildings.at(0); }
    // Wait only moves the time on, so what is due still has to be collected. Pause sends the game
    // away and brings it back, which runs the handling of time away.
    void Wait(double seconds) { Runtime().SkipTime(TimeSpan::FromSeconds(seconds)); }
    void Pause(double seconds) { Runtime().Suspend(TimeSpan::FromSeconds(seconds)); }
    // Counts every opening since the start of the test. Closing a popup does not lower it.
    std::size_t WelcomeBacks() { return Ui().Openings(UiViews::QuarterEnteredPopup).size(); }
};

TEST_F(Economy, AQuarterIsPlayedFromItsFirstBuildingToPrestige)
{
    EXPECT_EQ(Actions().PlaceBuildingAction->Execute({Quarter, Slot(1)}), "");
    EXPECT_EQ(IdleCurrency(), 0);
    // After exactly 2 s the cycle is not collectable yet; it has to be strictly past its end.
    Wait(2);
    EXPECT_FALSE(DPL::QuarterProductionDataProvider().CanCollectProduction(*Quarter, *Slot(1), Now()));
    Wait(60);
    Actions().CollectProductionManualAction->Execute({Quarter, Slot(1)});
    EXPECT_EQ(IdleCurrency(), 2) << "one cycle, however late";

    const auto& milestones = Record<IdleMessages::BuildingMilestoneReachedMessage>();
    SetIdleCurrency(130);
    // One purchase takes the stall from level 1 to 5 and passes two milestones, which arrive as a
    // single message with a change of 2.
    EXPECT_EQ(Upgrade(4), "");
    EXPECT_EQ(IdleCurrency(), 130 - (9 + 13 + 21 + 37));
    EXPECT_EQ(milestones.at(0).MilestoneChange, 2);
    EXPECT_EQ(Amount("resource.Special"), 2) << "only the reward for the new total";
    EXPECT_EQ(Gateway().Requests.back().Body<UpgradeBuildingRequest>().levels_to_upgrade(), 4);
    // The request carries the balance after the purchase, 130 - 80 = 50, so the server can compare
    // it with its own.
    EXPECT_EQ(Gateway().Requests.back().Sync->idle_resource_after(0).idle_resource_after().amount().value(), 50);

    Grant("resource.manager_test_01", 1);
    EXPECT_EQ(Ui().Openings(UiViews::ManagerUnlockedPopup).size(), 1u);
    EXPECT_EQ(Actions().AutomateProductionAction->Execute({Quarter, Slot(1)}), "");
    Hub().Publish(QuarterStateMessages::QuarterLoadingComplete{});
    // Level 5 makes 5 * 2 = 10 a cycle, each of the two milestones doubles it to 40, and the
    // manager doubles it to 80. Five seconds hold two full cycles of 2 s.
    RunFor(5);
    EXPECT_EQ(IdleCurrency(), 2 * 80) << "level 5, two milestones, and the manager's double";

    Grant("resource.card_test_01", 2);
    Grant("resource.Special", 8);
    EXPECT_EQ(Actions().UpgradeManagerAction->Execute({Definition<ManagerDefinition>("manager.test_01")}), "");
    // Without the manager the stall makes 40, so the new level multiplies by 4. Had the old factor
    // of 2 stayed beside it, the result would be 320.
    EXPECT_EQ(Stall().Production.ProductionPerCycle, IdleNumber(160)) << "the new level's buff replaces the old";

    Get<IQuarterService>().CompleteQuarter(Quarter, Now());
    Get<IQuarterService>().DeselectQuarter();
    // Nine seconds of production are still below the harvest minimum, so the collection is
    // refused. The time keeps counting, and the next wait adds to it instead of starting over.
    Wait(9);
    EXPECT_FALSE(Actions().CollectProductionFromQuarterAction->CanExecute({Quarter, City}));
    Wait(192);
    EXPECT_EQ(Actions().CollectProductionFromQuarterAction->Execute({Quarter, City}), "");
    EXPECT_EQ(Amount("resource.City"), 100);

    Wait(20);
    EXPECT_EQ(Actions().PrestigeQuarterAction->Execute({Quarter->GetNextPrestigeDefinition(), Quarter, City}), "");
    EXPECT_EQ(Amount("resource.City"), 10);
    EXPECT_EQ(IdleCurrency(), 10);
    EXPECT_EQ(Quarter->CurrentState, PRESTIGING);
    EXPECT_TRUE(Quarter->Buildings.empty());
    // The initial quarter still counts as completed although the prestige has put it back into an
    // unfinished state.
    EXPECT_TRUE(DPL::QuarterDataProvider().HasCompletedInitialQuarter());

    // The exact list also proves what sends nothing: the automated cycles, the grants and the
    // completion of the quarter have no request here.
    std::vector<std::string> paths;
    for (const auto& request : Gateway().Requests)
        paths.push_back(request.Call->Destination);
    EXPECT_EQ(paths,
              (std::vector<std::string>{"/game/buildings/place", "/game/production/idle-collect",
                                        "/game/buildings/upgrade", "/game/production/automate",
                                        "/game/managers/upgrade", "/game/quarter/collect", "/game/quarter/prestige"}));
}

TEST_F(Economy, OnlyOneUnlockResourceUnlocksAManagerAndOnlyOnce)
{
    const std::string unlock = "resource.manager_test_01";
    std::vector<std::string> heard;
    Hub().Subscribe<ManagerMessages::ManagerUpdatedMessage>(this, [&](const auto&) { heard.push_back("updated"); });
    Hub().Subscribe<ManagerMessages::ManagerUnlockedMessage>(this, [&](const auto&) { heard.push_back("unlocked"); });
    Hub().Subscribe<ManagerMessages::ManagerUpgradedMessage>(this, [&](const auto& message) {
        heard.push_back(fmt::format("upgraded {} to {}", message.PreviousLevel, message.NewLevel));
    });

    Grant("resource.card_test_01", 3);
    // A change of 0 is ignored silently, while changes of 2 and -1 are errors. None of the three
    // publishes a manager message.
    Grant(unlock, 0);
    EXPECT_TRUE(TakeErrors().empty());
    for (const int change : {2, -1})
        Grant(unlock, change);
    EXPECT_EQ(TakeErrors().size(), 2u) << "an unlock resource changes by one";
    EXPECT_TRUE(heard.empty());

    // The first unlock creates the manager at level 0 and raises it to 1, which is why an upgrade
    // message follows. The three cards granted earlier do not carry it any further.
    Grant(unlock, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"updated", "unlocked", "upgraded 0 to 1"}));
    EXPECT_EQ(DPL::ManagerDataProvider().GetManager("manager.test_01")->Level, 1);
    Grant(unlock, 1);
    EXPECT_EQ(heard.size(), 3u) << "an owned manager is unlocked only once";
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_EQ(Ui().Openings(UiViews::ManagerUnlockedPopup).size(), 1u);
}

TEST_F(Economy, ARefusedActionChangesAndSendsNothing)
{
    Actions().PlaceBuildingAction->Execute({Quarter, Slot(1)});
    // One short of two levels: the next costs 9 and the one after 13, together 22. The upgrade is
    // all or nothing, so it does not fall back to the one level that 21 would pay for.
    SetIdleCurrency(21);
    EXPECT_EQ(Actions().PlaceBuildingAction->Execute({Quarter, Slot(1)}), "Slot is already occupied.");
    EXPECT_EQ(Actions().PlaceBuildingAction->Execute({Quarter, Slot(2)}), "Not enough resources.");
    EXPECT_EQ(Upgrade(2), "Not enough resources.") << "the next level alone could be paid";
    // Slot 1 holds a building that could be automated but lacks its manager, while slot 3 cannot
    // be automated at all. The two cases give different reasons.
    EXPECT_EQ(Actions().AutomateProductionAction->Execute({Quarter, Slot(1)}), "Manager VO not found.");
    EXPECT_EQ(Actions().AutomateProductionAction->Execute({Quarter, Slot(3)}), "Production can not be automated.");

    EXPECT_TRUE(TakeError("Error during execution of UpgradeBuildingAction: Not enough resources."));
    // Five actions were refused, and the line above has already taken one of the errors.
    EXPECT_EQ(TakeErrors().size(), 4u);
    EXPECT_EQ(IdleCurrency(), 21);
    // The one request is the first placing, so none of the refusals reached the server.
    EXPECT_EQ(Gateway().Requests.size(), 1u);
}

TEST_F(Economy, TheLargestUpgradeStopsAtTheMoneyOrAtTheNextMilestone)
{
    RunAutomatedStall();
    // From level 1 the next two levels cost 9 and 13. With 8 nothing is affordable and the price
    // is 0, 21 pays for one level, and 22 pays for both. A million still gives two, because level
    // 3 is the next milestone.
    for (const auto& [money, levels, price] : {std::tuple{8, 0, 0}, {21, 1, 9}, {22, 2, 22}, {1'000'000, 2, 22}}) {
        SetIdleCurrency(money);
        IdleNumber cost;
        EXPECT_EQ(DPL::BuildingDataProvider().GetMaxPossibleUpgrades(*Quarter, Stall().DefinitionId(), cost), levels);
        EXPECT_EQ(cost, IdleNumber(price));
    }
}

TEST_F(Economy, AProductionStepCollectsOneCycleOnlyAfterItEndsAndDropsTheLateness)
{
    RunAutomatedStall();
    ProductionVO& production = Stall().Production;
    auto& service = Get<IQuarterProductionService>();
    const auto& changes = Record<IdleMessages::ResourceUpdatedMessage>();
    const auto& collectable = Record<IdleMessages::ProductionCollectableMessage>();
    const Engine::DateTime start = production.LastCollectTime;
    const std::int64_t held = IdleCurrency();

    service.Produce(Quarter, start + TimeSpan::FromSeconds(2));
    EXPECT_EQ(IdleCurrency(), held) << "a cycle that ends just now is not ready yet";
    // Seven seconds hold three full cycles, but a step pays just one and restarts the clock at the
    // time of the step. The other two cycles and the odd second are dropped, unlike with time
    // away, which pays all full cycles.
    const Engine::DateTime late = start + TimeSpan::FromSeconds(7);
    service.Produce(Quarter, late);
    EXPECT_EQ(IdleCurrency(), held + 2) << "one cycle a step, however many are due";
    EXPECT_EQ(production.LastCollectTime, late);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].Change, IdleNumber(2));

    // A manual building only says, at every step, that it can be collected.
    production.Automated = false;
    // Both times are measured from the last collection, which a manual building does not move by
    // itself. The cycle therefore stays due, and the second step announces it again.
    for (const double after : {2.5, 2.6})
        service.Produce(Quarter, late + TimeSpan::FromSeconds(after));
    EXPECT_EQ(collectable.size(), 2u);
    EXPECT_EQ(collectable.back().BuildingSlotDefinition, Slot(1));
    EXPECT_EQ(IdleCurrency(), held + 2);
    EXPECT_EQ(production.LastCollectTime, late);
}

TEST_F(Economy, OfflineEarningsAreCappedAndKeepTheRunningCycle)
{
    RunAutomatedStall();
    // In 7.5 s there are three cycles of 2 s, which pay 6, and 1.5 s stay on the clock for the
    // running cycle. A million seconds are capped at 3600 s, that is 1800 cycles or 3600. A last
    // collection in the future pays nothing and is left as it is.
    for (const auto& [away, earned, running] :
         {std::tuple{-5.0, 0, -5.0}, {1.5, 0, 1.5}, {7.5, 6, 1.5}, {1e6, 3600, 0.0}}) {
        Stall().Production.LastCollectTime = Now().AddSeconds(-away);
        EXPECT_EQ(Get<IQuarterProductionService>().CalculateInactiveProductionAndRestart(*Quarter), IdleNumber(earned));
        EXPECT_EQ((Now() - Stall().Production.LastCollectTime).TotalSeconds(), running);
    }
}

TEST_F(Economy, TimeAwayThatEndedEarlierCountsToItsEndAndPlayCountsEveryCycle)
{
    // A cycle of 2 s that makes 2, and an hour's limit for time away: what a start on the city map pays when the
    // quarter opens, first the time away up to the startup and then the play since, which has no limit.
    RunAutomatedStall();
    auto& service = Get<IQuarterProductionService>();
    // The remainder of the time away passes into the play. In the first row 7.5 s pay 6 and leave
    // 1.5 s; with 4 s of play that makes 5.5 s, so two cycles pay 4 and 1.5 s remain. In the last
    // row 1.5 s pay nothing, but with 1 s of play they complete a cycle and leave 0.5 s.
    for (const auto& [away, played, earnedAway, earnedInPlay, running] :
         {std::tuple{7.5, 4.0, 6, 4, 1.5}, {1e6, 1e4, 3600, 10000, 0.0}, {1.5, 1.0, 0, 2, 0.5}}) {
        const Engine::DateTime ended = Now().AddSeconds(-played);
        Stall().Production.LastCollectTime = ended.AddSeconds(-away);
        // Has to come before the played part: it moves LastCollectTime up to the end of the time
        // away, less the remainder, and the next call counts from there.
        EXPECT_EQ(service.CalculateInactiveProductionAndRestart(*Quarter, ended), IdleNumber(earnedAway)) << away;
        EXPECT_EQ(service.CalculatePlayedProductionAndRestart(*Quarter, Now()), IdleNumber(earnedInPlay)) << played;
        EXPECT_EQ((Now() - Stall().Production.LastCollectTime).TotalSeconds(), running) << away;
    }
}

TEST_F(Economy, AwayEarningsThatNoPopupWillPayArePaidAtOnce)
{
    RunAutomatedStall();
    Pause(30);
    EXPECT_EQ(IdleCurrency(), 30) << "too short for the popup";

    Pause(100);
    EXPECT_EQ(IdleCurrency(), 30);
    // A second absence before the popup has opened. The first 100 stay on offer, and the 200 of
    // this one are paid straight into the balance, so 30 + 200 = 230.
    Pause(200);
    RunFor(1.5);
    EXPECT_EQ(WelcomeBacks(), 1u);
    EXPECT_EQ(Quarter->LastIdleProductionAmount, IdleNumber(100)) << "left for the popup";
    EXPECT_EQ(IdleCurrency(), 230);

    // With the earlier offer closed, a new absence can be offered in a popup of its own.
    Ui().CloseUi(UiViews::QuarterEnteredPopup, UiLayers::PortraitPopups);
    Pause(100);
    RunFor(1.5);
    EXPECT_EQ(WelcomeBacks(), 2u);
}

TEST_F(Economy, AStartWelcomesBackOnlyOnceTheWelcomeBackTimeHasPassedSinceTheLatestCycle)
{
    // A start hands over the cycles as the server booked them until the player last played, and the quarter loads;
    // the time is 60 s.
    RunAutomatedStall();
    // The short absence has to come first, since openings add up over the test: none after 30 s,
    // then one after 300 s.
    for (const auto& [away, welcomed] : {std::pair(30, false), std::pair(300, true)}) {
        Stall().Production.LastCollectTime = Now().AddSeconds(-away);
        const std::int64_t before = IdleCurrency();
        Hub().Publish(NetworkMessages::StartupRequestSuccessMessage{});
        Hub().Publish(QuarterStateMessages::QuarterLoadingComplete{});
        RunFor(1.5);
        EXPECT_EQ(WelcomeBacks(), welcomed ? 1u : 0u) << away;
        // At least, and not exactly, because the game keeps running for 1.5 s and a cycle may end
        // in that time.
        if (!welcomed)
            EXPECT_GE(IdleCurrency(), before + away) << "paid at once";
    }
}

TEST_F(Economy, AStartsTimeAwayEndsAtTheServersStampAndTheSecondsSinceArePlay)
{
    // Five minutes away, 2 a cycle of 2 s; the startup was stamped some seconds before the game heard of it.
    RunAutomatedStall();
    const CityPtr city = DPL::CitiesDataProvider().GetCityByDefinitionId(Quarter->CityDefinitionId);
    ASSERT_TRUE(city);
    // The city's LastUpdate serves as the stamp. Stamped now, all 300 s are time away. Stamped 40
    // s ago, the time away ends there, so 260 are offered and 40 are paid at once as play. A stamp
    // 90 s old is not taken as this start's, so all 300 count as away again.
    for (const auto& [stampedBefore, welcome, paidAtOnce] : {std::tuple{0, 300, 0}, {40, 260, 40}, {90, 300, 0}}) {
        Stall().Production.LastCollectTime = Now().AddSeconds(-300);
        city->LastUpdate = Now().AddSeconds(-stampedBefore);
        const std::int64_t before = IdleCurrency();
        Hub().Publish(NetworkMessages::StartupRequestSuccessMessage{});
        Hub().Publish(QuarterStateMessages::QuarterLoadingComplete{});
        EXPECT_EQ(Quarter->LastIdleProductionAmount, IdleNumber(welcome)) << stampedBefore;
        EXPECT_EQ(IdleCurrency(), before + paidAtOnce) << stampedBefore << " s: the seconds since are play";
        RunFor(1.5);
        // Closes the popup so that the next row can open its own; the final count of three relies
        // on it.
        Ui().CloseUi(UiViews::QuarterEnteredPopup, UiLayers::PortraitPopups);
    }
    EXPECT_EQ(WelcomeBacks(), 3u) << "a stamp older than a startup's answer is an earlier start's";
}

TEST_F(Economy, TheWelcomeBackVideoNamesTheTimeAwayThatTheDialogOffers)
{
    // A start five minutes away, stamped as the game hears of it; 2 a cycle of 2 s, and a welcome-back time of 60 s.
    enum class Then { Nothing, AShortReturn, ALongReturnWhileTheDialogWaits, ALongReturnAfterItIsPaid };
    RunAutomatedStall();
    const CityPtr city = DPL::CitiesDataProvider().GetCityByDefinitionId(Quarter->CityDefinitionId);
    ASSERT_TRUE(city);
    const AdDefinition& video = *Definition<AdDefinition>(AdConstants::AdsWelcomeBack);
    for (const Then then :
         {Then::Nothing, Then::AShortReturn, Then::ALongReturnWhileTheDialogWaits, Then::ALongReturnAfterItIsPaid}) {
        Stall().Production.LastCollectTime = Now().AddSeconds(-300);
        city->LastUpdate = Now();
        const Engine::DateTime stamp = city->LastUpdate;
        Hub().Publish(NetworkMessages::StartupRequestSuccessMessage{});
        Hub().Publish(QuarterStateMessages::QuarterLoadingComplete{});
        // The offer belongs to the start, and so does its time, in every case but the last. There
        // the first offer is settled before the long absence, which brings a new offer with the
        // return as its end.
        Engine::DateTime named = stamp;
        // Lets the dialog open before the absence. The case of the waiting dialog skips this, so
        // its long return comes while the popup is still in its delay.
        if (then == Then::AShortReturn || then == Then::ALongReturnAfterItIsPaid)
            RunFor(1.5);
        if (then == Then::ALongReturnAfterItIsPaid)
            Ui().CloseUi(UiViews::QuarterEnteredPopup, UiLayers::PortraitPopups);
        if (then != Then::Nothing) {
            // The cycle has already been running for 1.5 s in the short case, and 57 + 1.5 = 58.5
            // s still stays below the limit of 60 s.
            Pause(then == Then::AShortReturn ? 57 : 300);
            // Taken before the next RunFor moves the clock, since the time away ends at the moment
            // of the return.
            if (then == Then::ALongReturnAfterItIsPaid)
                named = Now();
        }
        RunFor(1.5);
        ASSERT_EQ(Quarter->WelcomeBackEnded, named) << static_cast<int>(then);
        Actions().RewardVideoAdAction->Execute({&video});
        const auto& request = Gateway().Requests.back().Body<RewardVideoAdRequest>();
        ASSERT_TRUE(request.has_welcomebackended()) << static_cast<int>(then);
        // The request has to name the same moment as the quarter's WelcomeBackEnded, so that the
        // server can tell which absence the video pays for.
        EXPECT_EQ(DtoConverterHelper::ToDateTime(request.welcomebackended()), named) << static_cast<int>(then);
        Ui().CloseUi(UiViews::QuarterEnteredPopup, UiLayers::PortraitPopups);
    }
}

TEST_F(Economy, EachActionSaysWhichPayOutsForTimeAwayTheQuarterHolds)
{
    // A start five minutes away, stamped as the game hears of it; a welcome-back time of 60 s.
    RunAutomatedStall();
    const CityPtr city = DPL::CitiesDataProvider().GetCityByDefinitionId(Quarter->CityDefinitionId);
    ASSERT_TRUE(city);
    const AdDefinition& video = *Definition<AdDefinition>(AdConstants::AdsWelcomeBack);
    // Sends an action and reads what its sync data says about the quarter's time away. The pair
    // holds the moment up to which time away is accounted for, and the moment of an offer that is
    // still unpaid. On the way it checks that the amount, InPlay and WelcomedUntilLeft match the
    // quarter.
    const auto said = [&] {
        Actions().RewardVideoAdAction->Execute({&video});
        const IdleResourceSyncData& entry = Gateway().Requests.back().Sync->idle_resource_after(0);
        EXPECT_EQ(IdleNumberDtoConverter::Convert(entry.idle_resource_after().amount()), Quarter->IdleResource.Amount);
        EXPECT_TRUE(entry.has_welcomed()) << "a game that says nothing is read from its amounts";
        // An unset timestamp reads as a default value, not as absent, so presence has to come from
        // the has flag.
        const auto moment = [](bool has, const google::protobuf::Timestamp& stamp) {
            return has ? std::optional(DtoConverterHelper::ToDateTime(stamp)) : std::nullopt;
        };
        EXPECT_EQ(entry.welcomed().collecting(), Quarter->InPlay);
        EXPECT_EQ(moment(entry.welcomed().has_until_left(), entry.welcomed().until_left()), Quarter->WelcomedUntilLeft);
        return std::pair(moment(entry.welcomed().has_until(), entry.welcomed().until()),
                         moment(entry.welcomed().has_offered(), entry.welcomed().offered()));
    };
    using Said = std::pair<std::optional<Engine::DateTime>, std::optional<Engine::DateTime>>;

    Stall().Production.LastCollectTime = Now().AddSeconds(-300);
    city->LastUpdate = Now();
    const Engine::DateTime stamp = city->LastUpdate;
    Hub().Publish(NetworkMessages::StartupRequestSuccessMessage{});
    // Loading the city map instead of the quarter leaves the time away unsettled, so both moments
    // are still absent in the next request.
    Hub().Publish(CityStateMessages::CityLoadingComplete{});
    EXPECT_FALSE(Quarter->InPlay) << "on the city map";
    EXPECT_EQ(said(), Said()) << "before the quarter opens, as on the city map";

    Hub().Publish(QuarterStateMessages::QuarterLoadingComplete{});
    EXPECT_TRUE(Quarter->InPlay);
    EXPECT_EQ(said(), Said(stamp, stamp)) << "the dialog's welcome back is not paid yet";
    RunFor(1.5);
    ASSERT_EQ(WelcomeBacks(), 1u);
    const IdleNumber before = Quarter->IdleResource.Amount;
    // Pays the offered amount multiplied by the value of the video. That clears the offer but
    // keeps the moment up to which time is accounted for. A second call finds no offer and pays
    // nothing.
    Get<IQuarterProductionService>().CollectWelcomeBack(Quarter, false, video.Value);
    EXPECT_EQ(Quarter->IdleResource.Amount, before + Quarter->LastIdleProductionAmount * float(video.Value));
    Ui().CloseUi(UiViews::QuarterEnteredPopup, UiLayers::PortraitPopups);
    EXPECT_EQ(said(), Said(stamp, std::nullopt)) << "paid";
    Get<IQuarterProductionService>().CollectWelcomeBack(Quarter, false, 1);
    EXPECT_EQ(Quarter->IdleResource.Amount, before + Quarter->LastIdleProductionAmount * float(video.Value))
        << "only once";

    Pause(57);
    // Read before RunFor, because the moment that goes out is the return itself and not the time
    // of the request.
    const Engine::DateTime shortReturn = Now();
    RunFor(1.5);
    EXPECT_EQ(said(), Said(shortReturn, std::nullopt)) << "a short return, paid at once";
    // The start of the absence is kept as well as its end, here 57 s before the return.
    EXPECT_EQ(Quarter->WelcomedUntilLeft, shortReturn.AddSeconds(-57)) << "when the game went for it";

    Pause(300);
    const Engine::DateTime longReturn = Now();
    RunFor(1.5);
    // A long absence sets both moments to the return, since its earnings are accounted for but
    // still wait in the dialog.
    EXPECT_EQ(said(), Said(longReturn, longReturn)) << "a long return's dialog";
}

TEST_F(Economy, AwayEarningsDueAsATutorialBeginsArePaidWithoutThePopup)
{
    RunAutomatedStall();
    Pause(30);
    Pause(300);
    // The popup waits a moment before it shows, and a tutorial can begin in that moment.
    Get<Testing::FakeTutorialData>().Running = TutorialKeys::UpgradeFirstManagerTutorial;
    // Read after the 30 s absence has been paid, so the difference below is the offer of the long
    // absence alone, paid exactly once.
    const std::int64_t before = IdleCurrency();
    RunFor(1.5);
    EXPECT_EQ(WelcomeBacks(), 0u);
    EXPECT_GT(Quarter->LastIdleProductionAmount.GetLong(), 0);
    EXPECT_EQ(IdleCurrency(), before + Quarter->LastIdleProductionAmount.GetLong());

    Get<Testing::FakeTutorialData>().Running = TutorialKeys::None;
    Pause(300);
    RunFor(1.5);
    EXPECT_EQ(WelcomeBacks(), 1u) << "the next time away is welcomed again";
}

TEST_F(Economy, ABoostPaysOnlyFromItsStartUntilItEndsOrIsRemoved)
{
    RunAutomatedStall();
    // Triples the income from 1 s to 10 s after now.
    const BuffVO boost = BuffFactory::CreateBuff(
        {INCOME_AMOUNT, BuffCalculationEnum::MULTIPLY, 3}, BuffFactory::CreateBuffSourceForCheat("boost"),
        {Now().AddSeconds(1), Now().AddSeconds(10)}, {Testing::LoggedInPortal::AccountId});
    const auto perCycle = [this] { return Stall().Production.ProductionPerCycle.GetLong(); };

    Get<IBuffService>().UpdateBuffs({boost});
    EXPECT_EQ(perCycle(), 2);
    // The boost was registered before its start, so the rate has to be worked out again as time
    // passes, not only when the buffs change: 2 * 3 = 6.
    RunFor(2);
    EXPECT_EQ(perCycle(), 6);
    Get<IBuffService>().RemoveBuffs({boost});
    EXPECT_EQ(perCycle(), 2);

    Get<IBuffService>().UpdateBuffs({boost});
    // With the 2 s above this makes 40 s since the stall was placed, which is 20 cycles of 2. The
    // boost was active for part of that time, but the whole absence is paid at the rate that holds
    // on return.
    Pause(38);
    EXPECT_EQ(IdleCurrency(), 40) << "the boost had ended before the return";
}

TEST_F(Economy, AReplacedCityTakesTheSelectionAlong)
{
    const auto newer = std::make_shared<CityVO>(*City);
    // Copying the city copies the pointers to its quarters. The new city gets a quarter object of
    // its own, so that the last check can tell a selection that moved from one that stayed behind.
    newer->Quarters[Quarter->DefinitionId()] = std::make_shared<QuarterVO>(*Quarter);
    Get<ICityService>().UpdateCity(newer);
    EXPECT_EQ(DPL::CitiesDataProvider().SelectedCity(), City) << "it is no newer";

    newer->LastUpdate = Now();
    Get<ICityService>().UpdateCity(newer);
    EXPECT_EQ(DPL::CitiesDataProvider().SelectedQuarter(), newer->Quarters.Values().at(0));
}

TEST_F(Economy, APushAnnouncesDifferencesAndSurvivesAnUnknownResource)
{
    Grant("resource.Premium", 100);
    const auto& updates = Record<ResourceMessages::ResourceUpdatedMessage>();
    // A push carries new totals, while the message carries differences: 120 after 100 is announced
    // as 20. The unknown resource, with its null definition, stands first to show that the entries
    // after it are still handled.
    Get<IResourceService>().UpdateResources(
        {{"resource.unheard_of", nullptr, 1},
         ResourceVO::Of(*Definition<ResourceDefinition>("resource.Premium"), 120),
         ResourceVO::Of(*Definition<ResourceDefinition>("resource.manager_test_02"), 1)});

    EXPECT_EQ(updates.at(0).ChangedResources.at(1).Amount, 20);
    EXPECT_TRUE(DPL::ManagerDataProvider().GetManager("manager.test_02"));
}

TEST_F(Economy, PropertiesAndStructuresCostTheirPriceButNotTheirReward)
{
    const auto* home = Definition<PropertyDefinition>("property.player_home");
    // Exactly the price of the property and both of its structures together, so the balance has to
    // end at 0.
    Grant("resource.City", 270);
    EXPECT_EQ(Actions().BuildPropertyAction->Execute({home, City}), "");
    const PropertyPtr property = DPL::PropertyDataProvider().GetProperty(*home);
    Grant("resource.XP", -5);

    std::string refusal;
    EXPECT_FALSE(Actions().BuildStructureAction->CanExecute({property, home->Structures[1]}, &refusal));
    EXPECT_EQ(refusal, "Unfulfilled requirements.");
    // The order matters: the second structure has just been refused for its requirements and is
    // accepted here, after the first one is built.
    for (const StructureSlotDefinition* slot : home->Structures)
        EXPECT_EQ(Actions().BuildStructureAction->Execute({property, slot}), "");
    EXPECT_EQ(Amount("resource.City"), 0);

    Get<IQuarterService>().CompleteQuarter(Quarter, Now());
    // Without the pool the quarter would make 1800 an hour.
    EXPECT_EQ(DPL::CityProductionDataProvider().GetProductionPerHour(*Quarter), 3600) << "the pool doubles it";
}

TEST_F(Economy, ARefusedChestComesBackAndItsContentIsTakenAway)
{
    const auto chest = std::make_shared<ChestVO>();
    chest->Content.Resources = {ResourceVO::Of(*Definition<ResourceDefinition>("resource.Special"), 100)};
    // The chest is held but not offered until the shop is unlocked.
    Get<IChestService>().HandleAvailableChestsResponse({chest});
    EXPECT_TRUE(DPL::ChestDataProvider().GetChests().empty());
    Grant("resource.unlock_shop", 1);

    // Reports the opening as complete, which sends the request and takes the chest off the offer.
    // The content is granted by the test, so that there are 100 to take back.
    Hub().Publish(ChestMessages::ChestOpenCompleteMessage{.ChestVO = chest});
    Grant("resource.Special", 100);
    EXPECT_TRUE(DPL::ChestDataProvider().GetChests().empty());
    EXPECT_TRUE(Gateway().Requests.at(0).Sync) << "the opening is kept and saved until the server has it";
    EXPECT_EQ(Gateway().UnprocessedIdleActions().size(), 1u);

    bool handled = false;
    // Plays the server's refusal through the handler that travels with the request. It has to mark
    // the error as handled, take the content away again and put the chest back on offer.
    Gateway().Requests.at(0).Overrides.OnGameError(NOT_ALLOWED, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(Amount("resource.Special"), 0);
    EXPECT_EQ(DPL::ChestDataProvider().GetChests().size(), 1u);
}

TEST_F(Economy, AnUpgradeThatCannotBePaidOffersTheMissingResources)
{
    IUpgradeService& upgrades = Get<IUpgradeService>();
    const UpgradeDefinition& market = *upgrades.GetUpgradeDefinitions(*Quarter).at(0);
    const UpgradePtr upgrade = upgrades.GetUpgradeVO(market);
    const UpgradeStatsDefinition& stat = *upgrades.GetUpgradableStats(*Quarter, *upgrade).at(0);
    upgrade->ActiveUpgradeStart = Now().AddSeconds(-60);
    EXPECT_TRUE(upgrades.IsFinished(*upgrade));

    upgrades.SendStartUpgradeRequest(*Quarter, market, stat, nullptr);
    EXPECT_EQ(Ui().Openings(UiViews::BuyMissingResourcesPopup).size(), 1u);
    const ResourceVO missing = ResourceVO::Of(*Definition<ResourceDefinition>("resource.City"), 30);
    // Two shortages of the same resource are added up before they are priced: 30 + 30 = 60, given
    // as a negative amount because it is to be paid.
    EXPECT_EQ(Get<IPurchaseService>().GetNeededResourcesCost({missing, missing}).at(0).Amount, -60);
}

TEST_F(Economy, ARunningUpgradeLastsItsLevelsDurationUnderTheBuffsOfItsStart)
{
    IUpgradeService& upgrades = Get<IUpgradeService>();
    const UpgradeDefinition& market = *upgrades.GetUpgradeDefinitions(*Quarter).at(0);
    const auto* income = Definition<UpgradeStatsDefinition>("upgradeStat.income");
    const auto upgrade = std::make_shared<UpgradeVO>(&market);
    // The upgrade is built by hand at level 2 and began 300 s ago, which is half of the 600 s it
    // takes. It is therefore still running without a buff, and a halved duration ends exactly now.
    upgrade->UpgradeLevels.insert_or_assign(income, 2);
    upgrade->ActiveUpgradeDefinition = income;
    upgrade->ActiveUpgradeStart = Now().AddSeconds(-300);
    const Engine::DateTime start = upgrade->ActiveUpgradeStart;

    EXPECT_EQ(upgrades.GetFinishTime(*upgrade), start + TimeSpan::FromSeconds(600)) << "the second cost level's";
    EXPECT_FALSE(upgrades.IsFinished(*upgrade));
    EXPECT_TRUE(upgrades.GetUpgradableStats(*Quarter, *upgrade).empty()) << "the third level needs overall level 5";

    // Makes a buff without an end that halves the upgrade time from the given moment on.
    const auto halving = [&](Engine::DateTime from) {
        return BuffFactory::CreateBuff({UPGRADE_TIME, BuffCalculationEnum::MULTIPLY, 0.5},
                                       BuffFactory::CreateBuffSourceForCheat("quick"), {from, {}},
                                       {Testing::LoggedInPortal::AccountId});
    };
    Get<IBuffService>().UpdateBuffs({halving(start + TimeSpan::FromSeconds(1))});
    EXPECT_EQ(upgrades.GetFinishTime(*upgrade), start + TimeSpan::FromSeconds(600)) << "begun after the start";
    // A buff that begins together with the upgrade does count, so 600 * 0.5 = 300 s. The end then
    // equals Now(), and unlike a production cycle an upgrade is finished at that very moment.
    Get<IBuffService>().UpdateBuffs({halving(start)});
    EXPECT_EQ(upgrades.GetFinishTime(*upgrade), start + TimeSpan::FromSeconds(300));
    EXPECT_TRUE(upgrades.IsFinished(*upgrade)) << "at the very moment it ends";
}

} // namespace
} // namespace Zavrinto::Game
