#include "engine/core/Exceptions.h"
#include "game/design/DesignIds.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/AdDefinition.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/building/IBuildingDataProvider.h"
#include "game/features/building/UpgradeBuildingAction.h"
#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quests/CompleteQuestTaskAction.h"
#include "game/features/quests/IQuestlineDataProvider.h"
#include "game/network/NetworkMessages.h"
#include "game/shell/DPL.h"
#include "game/world/camera/CityCameraMessages.h"
#include "schema/questline.pb.h"
#include "tests/play/support/GrownTown.h"
#include "tests/play/support/PlayTest.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/network/ICoreStompSocketService.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Zavrinto::Game;
using Zavrinto::Modules::IdleNumber;

class AwayEarningsTest : public PlayTest {
protected:
    /// A town of one full, automated quarter with little money, so that what it earns shows.
    void GrowPoorTown()
    {
        GrowTown(*this, 1, LastQuarter::UnderConstruction);
        TakeWelcome();
        SpendAll();
    }

    /// Takes the quarter's money, and comes back with nothing to collect.
    void SpendAll()
    {
        Cheat("idle-resource", {{"definition-id", Quarter()->IdleResource.Definition->DefinitionId},
                                {"amount", "-1ZZ"},
                                {"active-quarter-id", Quarter()->DefinitionId()}});
        Restart();
        TakeWelcome();
    }

    QuarterPtr Quarter()
    {
        QuarterPtr quarter = Get<ICitiesDataProvider>().SelectedQuarter();
        if (!quarter)
            throw std::runtime_error("No quarter is selected");
        return quarter;
    }

    /// The open task of earning as much of the quarter's currency as its production sets, if there is one.
    TaskProgressionPtr IncomeTask()
    {
        for (const TaskProgressionPtr& task :
             DPL::QuestlineDataProvider().GetActiveQuestProgressions(QuestTaskKind::GetDynamicResource)) {
            const auto& definition = static_cast<const ResourceTaskDefinition&>(*task->TaskDefinition);
            if (task->State != COMPLETED && definition.ResourceDefinition == Quarter()->IdleResource.Definition)
                return task;
        }
        return nullptr;
    }

    double Held() { return Quarter()->IdleResource.Amount.GetFloat(); }

    /// Quits at once and starts again on the city map, where the unfinished quarter shows what the server booked, and
    /// says that; then opens the quarter again. A start elsewhere ends the test, naming the case.
    double RestartOnTheCityMap(std::string_view test)
    {
        Restart();
        if (!IsInCity())
            throw std::runtime_error(fmt::format("{}: the next start shows no city map", test));
        const double next = DPL::QuarterDataProvider().GetNotCompletedQuarter()->IdleResource.Amount.GetFloat();
        if (!EnterUnfinishedQuarter(*this))
            throw std::runtime_error(fmt::format("{}: the next start has no quarter to open", test));
        WaitForQuarter();
        return next;
    }

    /// Quits at once, and expects the next start to show what was seen, within one cycle of the managers either way.
    void ExpectTheNextStartToShow(double seen, std::string_view test)
    {
        const double cycle = OneCycle();
        const double next = RestartOnTheCityMap(test);
        EXPECT_GE(next, seen - cycle) << test;
        EXPECT_LE(next, seen + cycle) << test;
    }

    /// What each automated building makes in one of its cycles, all together.
    double OneCycle()
    {
        IdleNumber cycle;
        for (const BuildingPtr& building : Quarter()->Buildings) {
            if (building->Production.Automated)
                cycle += building->Production.ProductionPerCycle;
        }
        return cycle.GetFloat();
    }

    /// Two quarters, the first complete so that every start shows the city map, and the game in the second. There
    /// managers run every business but the one in ByHandSlot, which is raised so far that one of its cycles pays more
    /// than the others earn in 90 s, and less than they earn in 3 min.
    void GrowTwoQuartersWithABusinessByHand()
    {
        GrowTown(*this, 2, LastQuarter::UnderConstruction, ByHandSlot);
        const int levels = ByHandLevel - Quarter()->GetBuildingForSlot(SlotByHand().BuildingSlot)->Level;
        Get<ActionLocator>().UpgradeBuildingAction->Execute({Quarter(), &SlotByHand(), levels});
        Step(30);
        TakeWelcome();
        SpendAll();
    }

    const BuildingSlotDefinition& SlotByHand()
    {
        return *Quarter()->PrestigeDefinition().BuildingSlotDefinitions.at(ByHandSlot - 1);
    }

    /// Taps the business that the player runs by hand once it is ready, in the world as a player would, and gives
    /// what that paid.
    double CollectByHand()
    {
        const double before = Held();
        Tap(fmt::format("Slot{}/Collect", ByHandSlot));
        return Held() - before;
    }

    static double VideoFactor()
    {
        return Engine::Require(DPL::GameDefinitionDataProvider().Get<AdDefinition>(AdConstants::AdsWelcomeBack),
                               "The welcome-back video")
            .Value;
    }

    /// What a welcome back offered and what answering it paid, from just before the tap to its dialog's close.
    struct Answered {
        double offered = 0;
        double paid = 0;
    };

    /// Waits a few seconds, in short frames, for the welcome back that follows a start or a return, and answers it.
    Answered AnswerWelcome(bool withVideo)
    {
        if (!RunUntil([this] { return IsShown("QuarterEnteredPopup"); }, 3))
            return {};
        const double before = Held();
        const double offered = TakeWelcome(withVideo);
        return {.offered = offered, .paid = Held() - before};
    }

    /// What the automated buildings make in a second, all together, each at the pace of its cycles.
    double PerSecond()
    {
        IdleNumber perSecond;
        for (const BuildingPtr& building : Quarter()->Buildings) {
            if (building->Production.Automated)
                perSecond += building->Production.GetProductionPerSecond();
        }
        return perSecond.GetFloat();
    }

    static constexpr int ByHandSlot = 3;
    static constexpr int ByHandLevel = 50;
    /// Of the other businesses, one whose next level costs less than a minute away earns, and one that costs more
    /// than the quarter holds after a start, but less than that and a cycle of the business run by hand.
    static constexpr int CheapSlot = 2;
    static constexpr int DearSlot = 4;

    BuildingPtr BuildingIn(int slot)
    {
        return Quarter()->GetBuildingForSlot(
            Quarter()->PrestigeDefinition().BuildingSlotDefinitions.at(std::size_t(slot - 1))->BuildingSlot);
    }

    double UpgradeCost(int slot)
    {
        return Get<IBuildingDataProvider>()
            .GetUpgradeCost(*Quarter(), BuildingIn(slot)->BuildingDefinition->DefinitionId)
            .GetFloat();
    }

    /// Through the input system, as quickly as a player can, without waiting for the game to settle.
    void TapAtOnce(std::string_view path)
    {
        Hand().Tap(ScreenPositionOf(WaitFor(path)));
        RunFor(0.1);
    }

    /// Waits for the welcome back that follows a start and gives what it offers, before it pays it. Nothing when it
    /// does not come.
    double TakeWelcome(bool withVideo = false)
    {
        LetPass(TimeSpan::FromSeconds(2));
        if (!IsShown("QuarterEnteredPopup"))
            return 0;
        const double offered = Quarter()->LastIdleProductionAmount.GetFloat();
        if (!withVideo) {
            Tap("QuarterEnteredPopup/CollectButton");
            return offered;
        }
        Tap("QuarterEnteredPopup/AdButton");
        WaitFor("AdPlaceholder");
        WaitUntil([this] { return !IsShown("AdPlaceholder"); }, "the video to end", 60);
        WaitUntil([this] { return !IsShown("QuarterEnteredPopup"); }, "the doubled welcome");
        return offered;
    }
};

TEST_F(AwayEarningsTest, WhatWasEarnedWhilePlayingOutlastsAQuitAndACrash)
{
    GrowPoorTown();
    for (const bool crash : {false, true}) {
        // Two hours, twice the limit for time away, in frames short enough that the quarter collects its cycles
        // about as late as it does on a phone.
        RunFor(TimeSpan::FromHours(2).TotalSeconds(), 0.1);
        const double seen = Held();
        if (crash)
            CrashAndRestart();
        else
            Restart();
        EXPECT_LE(TakeWelcome(), OneCycle()) << "a restart at once offers nothing new";
        // The server counts each cycle from its very end, so the next start may show the moments that late
        // collections lost, but never less.
        EXPECT_GE(Held(), seen - OneCycle()) << (crash ? "crash" : "quit");
        EXPECT_LE(Held(), seen * 1.05) << (crash ? "crash" : "quit");
    }
}

TEST_F(AwayEarningsTest, AWelcomeBackPaidBeforeAQuitIsKept)
{
    GrowPoorTown();
    for (const bool withVideo : {false, true}) {
        Restart(TimeSpan::FromHours(3));
        const double before = Held();
        const double offered = TakeWelcome(withVideo);
        ASSERT_GT(offered, 0);
        const double paid = Held();
        EXPECT_GE(paid, before + offered * (withVideo ? 2 : 1)) << withVideo;

        Restart(TimeSpan::FromHours(3));
        EXPECT_GE(Held(), paid - OneCycle()) << withVideo;
        EXPECT_LE(Held(), paid + OneCycle()) << withVideo;
        EXPECT_NEAR(TakeWelcome(), offered, OneCycle()) << withVideo;
    }
}

TEST_F(AwayEarningsTest, TimeMinimisedIsTimeAwayAndWhatItPaidOutlastsARestart)
{
    struct Case {
        const char* name;
        /// Zero for a start without a welcome back.
        TimeSpan awayBeforeTheStart;
        TimeSpan minimised;
        bool withVideo;
        /// The start's welcome is still shown when the game goes to the background.
        bool startsWelcomeLeftOpen = false;
    };
    // The quarter's limit for time away is an hour, and after two hours in the background the game reloads itself.
    const Case cases[] = {
        {"a start's welcome paid plainly, then 2 min minimised and the video", TimeSpan::FromHours(3),
         TimeSpan::FromMinutes(2), true},
        {"a start's welcome left open, then 2 min minimised and the video", TimeSpan::FromHours(3),
         TimeSpan::FromMinutes(2), true, true},
        {"no start's welcome, 30 min minimised and the video", {}, TimeSpan::FromMinutes(30), true},
        {"110 min minimised and the welcome paid plainly", {}, TimeSpan::FromMinutes(110), false},
        {"3 h minimised, so the game reloads itself", {}, TimeSpan::FromHours(3), false},
    };
    GrowPoorTown();
    Restart(TimeSpan::FromHours(3));
    const double threeHoursAway = TakeWelcome();
    SpendAll();
    for (const Case& test : cases) {
        if (test.awayBeforeTheStart > TimeSpan::Zero()) {
            Restart(test.awayBeforeTheStart);
            if (test.startsWelcomeLeftOpen) {
                LetPass(TimeSpan::FromSeconds(2));
                EXPECT_TRUE(IsShown("QuarterEnteredPopup")) << test.name;
            } else {
                EXPECT_GT(TakeWelcome(), 0) << test.name;
            }
        }
        const QuarterPtr before = Quarter();
        const double held = Held();
        PutAside(test.minimised);
        if (test.minimised > TimeSpan::FromHours(2)) {
            // What it was away for is paid on the way back or by the start after the reload, as for a quit.
            WaitUntil([&] { return IsInQuarter() && Get<ICitiesDataProvider>().SelectedQuarter() != before; },
                      "the game to reload itself", 120);
            WaitForQuarter();
            TakeWelcome();
            EXPECT_GE(Held() - held, threeHoursAway - OneCycle()) << test.name;
            EXPECT_LE(Held() - held, threeHoursAway * 1.05) << test.name;
        } else {
            WaitFor("QuarterEnteredPopup");
            TakeWelcome(test.withVideo);
        }
        const double seen = Held();

        Restart();
        EXPECT_LE(TakeWelcome(), OneCycle()) << test.name;
        EXPECT_GE(Held(), seen - OneCycle()) << test.name;
        EXPECT_LE(Held(), seen * 1.05) << test.name;
        SpendAll();
    }
}

TEST_F(AwayEarningsTest, AStartOffersTheVideoOnlyOnceTheWelcomeBackTimeHasPassedSinceThePlayerPlayed)
{
    struct Case {
        const char* name;
        bool crash;
        TimeSpan away;
        bool offered;
    };
    // The welcome-back time is a minute.
    const Case cases[] = {
        {"a quit, and a start 4 s later", false, TimeSpan::FromSeconds(4), false},
        {"a crash, and a start 4 s later", true, TimeSpan::FromSeconds(4), false},
        {"a quit, and a start 3 h later", false, TimeSpan::FromHours(3), true},
        {"a crash, and a start 3 h later", true, TimeSpan::FromHours(3), true},
    };
    GrowPoorTown();
    for (const Case& test : cases) {
        LetPass(TimeSpan::FromMinutes(2));
        const double seen = Held();
        if (test.crash)
            CrashAndRestart(test.away);
        else
            Restart(test.away);
        // Whatever is not offered is paid at once, and the video doubles what is: the server refuses no video that
        // the game offers, as a refusal would show in the log.
        const double offered = TakeWelcome(true);
        EXPECT_EQ(offered > 0, test.offered) << test.name;
        EXPECT_GE(Held(), seen + 2 * offered - OneCycle()) << test.name;
        SpendAll();
    }
}

TEST_F(AwayEarningsTest, SecondsOnTheCityMapArePlayThatTheVideoDoesNotDouble)
{
    enum class Away { BeforeTheStart, InTheBackground, Not };
    struct Case {
        const char* name;
        Away away;
        TimeSpan onTheMap;
        bool withVideo;
    };
    const Case cases[] = {
        {"a start, a minute on the map, the video and a quit", Away::BeforeTheStart, TimeSpan::FromMinutes(1), true},
        {"a start, ten seconds on the map, the video and a quit", Away::BeforeTheStart, TimeSpan::FromSeconds(10),
         true},
        {"a start, a minute on the map, Collect and a quit", Away::BeforeTheStart, TimeSpan::FromMinutes(1), false},
        {"the background from the map, the video and a quit", Away::InTheBackground, TimeSpan::FromSeconds(20), true},
        {"five minutes on the map and back into the quarter", Away::Not, TimeSpan::FromMinutes(5), false},
    };
    // With the first quarter complete, a start shows the city map, and the player opens the quarter from there.
    GrowTown(*this, 2, LastQuarter::UnderConstruction);
    TakeWelcome();
    SpendAll();
    const TimeSpan fiveMinutes = TimeSpan::FromMinutes(5);
    std::optional<double> fiveMinutesOffered;
    for (const Case& test : cases) {
        if (test.away == Away::Not) {
            PressBack();
            WaitForCity();
        } else {
            Restart(test.away == Away::BeforeTheStart ? fiveMinutes : TimeSpan::Zero());
        }
        ASSERT_TRUE(IsInCity()) << test.name;
        LetPass(test.onTheMap);
        if (test.away == Away::InTheBackground) {
            PutAside(fiveMinutes);
            LetPass(test.onTheMap);
        }
        ASSERT_TRUE(EnterUnfinishedQuarter(*this));
        WaitForQuarter();

        // The same five minutes away, however long the map was open, and none without time away.
        const double offered = TakeWelcome(test.withVideo);
        if (test.away == Away::Not) {
            EXPECT_EQ(offered, 0) << test.name;
        } else {
            ASSERT_GT(offered, 0) << test.name;
            if (!fiveMinutesOffered)
                fiveMinutesOffered = offered;
            EXPECT_NEAR(offered, *fiveMinutesOffered, OneCycle()) << test.name;
        }
        const double seen = Held();
        const double cycle = OneCycle();

        const double next = RestartOnTheCityMap(test.name);
        EXPECT_GE(next, seen - cycle) << test.name;
        EXPECT_LE(next, seen * 1.01) << test.name;
    }
}

TEST_F(AwayEarningsTest, TheVideoDoublesTheWelcomeBackThatTheDialogOffersWhateverCameBeforeIt)
{
    enum class Background { FromTheMap, WhileTheDialogWaits };
    struct Case {
        const char* name;
        Background when;
        TimeSpan background;
        bool withVideo;
    };
    // The welcome-back time is a minute: a shorter return is paid at once, and the dialog offers the start's.
    const Case cases[] = {
        {"57 s in the background from the map, the video", Background::FromTheMap, TimeSpan::FromSeconds(57), true},
        {"59 s in the background from the map, the video", Background::FromTheMap, TimeSpan::FromSeconds(59), true},
        {"50 s in the background from the map, the video", Background::FromTheMap, TimeSpan::FromSeconds(50), true},
        {"62 s in the background from the map, the video", Background::FromTheMap, TimeSpan::FromSeconds(62), true},
        {"57 s in the background from the map, Collect", Background::FromTheMap, TimeSpan::FromSeconds(57), false},
        {"5 min in the background while the dialog waits to open, the video", Background::WhileTheDialogWaits,
         TimeSpan::FromMinutes(5), true},
        {"5 min in the background while the dialog waits to open, Collect", Background::WhileTheDialogWaits,
         TimeSpan::FromMinutes(5), false},
    };
    // With the first quarter complete, a start shows the city map, and the player opens the quarter from there.
    GrowTown(*this, 2, LastQuarter::UnderConstruction);
    TakeWelcome();
    SpendAll();
    for (const Case& test : cases) {
        Restart(TimeSpan::FromMinutes(20));
        ASSERT_TRUE(IsInCity()) << test.name;
        LetPass(TimeSpan::FromSeconds(5));
        if (test.when == Background::FromTheMap) {
            PutAside(test.background);
            LetPass(TimeSpan::FromSeconds(5));
        }
        ASSERT_TRUE(EnterUnfinishedQuarter(*this));
        if (test.when == Background::WhileTheDialogWaits) {
            WaitUntil([this] { return IsInQuarter(); }, "the quarter");
            ASSERT_FALSE(IsShown("QuarterEnteredPopup")) << test.name;
            PutAside(test.background);
        }
        WaitForQuarter();

        const double before = Held();
        const double offered = TakeWelcome(test.withVideo);
        ASSERT_GT(offered, 0) << test.name;
        const double seen = Held();
        EXPECT_GE(seen, before + offered * (test.withVideo ? 2 : 1)) << test.name;
        ExpectTheNextStartToShow(seen, test.name);
        TakeWelcome();
    }
}

TEST_F(AwayEarningsTest, ThePauseOfAStartThatHasYetToOpenItsSocketIsATimeAwayThatTheVideoDoubles)
{
    GrowPoorTown();
    for (const bool withVideo : {true, false}) {
        Runtime().NotifyQuit();
        Runtime().SkipTime(TimeSpan::FromMinutes(20));
        TestEngine::Restart();
        Launch();
        bool answered = false;
        Get<Zavrinto::Core::IMessageHubService>().Subscribe<NetworkMessages::StartupRequestSuccessMessage>(
            this, [&] { answered = true; });
        WaitUntil([&] { return answered; }, "the startup's answer");
        ASSERT_FALSE(Get<Zavrinto::Core::ICoreStompSocketService>().IsConnected());
        PutAside(TimeSpan::FromMinutes(5));
        WaitForQuarter();

        const double offered = TakeWelcome(withVideo);
        ASSERT_GT(offered, 0) << withVideo;
        const double seen = Held();
        const double cycle = OneCycle();
        Restart();
        EXPECT_GE(Held(), seen - cycle) << withVideo;
        EXPECT_LE(Held(), seen + cycle) << withVideo;
        SpendAll();
    }
}

TEST_F(AwayEarningsTest, ALostLineUnderTheStartsWelcomeBackLeavesItToTheVideo)
{
    GrowPoorTown();
    Restart(TimeSpan::FromHours(3));
    LetPass(TimeSpan::FromSeconds(2));
    ASSERT_TRUE(IsShown("QuarterEnteredPopup"));
    const double offered = Quarter()->LastIdleProductionAmount.GetFloat();
    const double before = Held();

    // The server says goodbye to the socket as it stops, and the game opens it again once the server is back.
    StopServer();
    LetPass(TimeSpan::FromSeconds(1));
    StartServer();
    LetPass(TimeSpan::FromSeconds(5));
    ASSERT_TRUE(IsShown("QuarterEnteredPopup"));
    EXPECT_NEAR(TakeWelcome(true), offered, OneCycle());
    const double seen = Held();
    EXPECT_GE(seen, before + 2 * offered);

    Restart();
    EXPECT_LE(TakeWelcome(), OneCycle());
    EXPECT_GE(Held(), seen - OneCycle());
    EXPECT_LE(Held(), seen * 1.05);
}

TEST_F(AwayEarningsTest, ACollectionByHandWhileTheWelcomeBackWaitsToOpenTakesNothingFromIt)
{
    enum class ByHand { No, BelowTheOffer, AboveTheOffer };
    struct Case {
        const char* name;
        TimeSpan away;
        ByHand byHand;
        bool withVideo;
        TimeSpan onTheMap = TimeSpan::Zero();
        /// While the managers go on collecting.
        TimeSpan dialogLeftOpen = TimeSpan::Zero();
    };
    const Case cases[] = {
        {"90 s away, more by hand than the offer, the video", TimeSpan::FromSeconds(90), ByHand::AboveTheOffer, true},
        {"90 s away, more by hand than the offer, Collect", TimeSpan::FromSeconds(90), ByHand::AboveTheOffer, false},
        {"20 min away, less by hand than the offer, the video", TimeSpan::FromMinutes(20), ByHand::BelowTheOffer, true},
        {"20 min away, less by hand than the offer, Collect", TimeSpan::FromMinutes(20), ByHand::BelowTheOffer, false},
        {"3 min away and 50 s on the map, less by hand than the offer, the video", TimeSpan::FromMinutes(3),
         ByHand::BelowTheOffer, true, TimeSpan::FromSeconds(50)},
        {"90 s away, nothing by hand, the video", TimeSpan::FromSeconds(90), ByHand::No, true},
        {"20 min away, nothing by hand, the dialog left open for 3 min, Collect", TimeSpan::FromMinutes(20), ByHand::No,
         false, TimeSpan::Zero(), TimeSpan::FromMinutes(3)},
    };
    GrowTwoQuartersWithABusinessByHand();
    for (const Case& test : cases) {
        Restart(test.away);
        ASSERT_TRUE(IsInCity()) << test.name;
        LetPass(test.onTheMap);
        ASSERT_TRUE(EnterUnfinishedQuarter(*this)) << test.name;
        // The dialog opens a second after the quarter, which takes taps meanwhile.
        WaitUntil([this] { return IsInQuarter(); }, "the quarter");
        const double before = Held();
        double collected = 0;
        if (test.byHand != ByHand::No) {
            ASSERT_FALSE(IsShown("QuarterEnteredPopup")) << test.name;
            collected = CollectByHand();
            ASSERT_GT(collected, 0) << test.name;
        }
        WaitFor("QuarterEnteredPopup");
        // In frames short enough that the managers collect about as late as on a phone.
        RunFor(test.dialogLeftOpen.TotalSeconds(), 0.1);
        const double offered = TakeWelcome(test.withVideo);
        ASSERT_GT(offered, 0) << test.name;
        if (test.byHand != ByHand::No)
            EXPECT_EQ(collected > offered, test.byHand == ByHand::AboveTheOffer) << test.name;
        EXPECT_FALSE(IsShown("AlertPopup")) << test.name;
        const double seen = Held();
        EXPECT_GE(seen, before + collected + offered * (test.withVideo ? VideoFactor() : 1)) << test.name;
        ExpectTheNextStartToShow(seen, test.name);
        TakeWelcome();
    }
}

TEST_F(AwayEarningsTest, ShortReturnsOnTheCityMapLeaveTheStartsWelcomeBackToItsDialog)
{
    struct Case {
        const char* name;
        int returns;
        /// Taken in turn.
        std::vector<int> seconds;
        bool withVideo;
        /// Seconds of one return before all the others.
        std::optional<int> first = std::nullopt;
    };
    // The welcome-back time is a minute: the game pays a shorter return at once, and offers the start's. The server
    // keeps each of them until the game has paid it, as the game pays them only when it opens the quarter, and keeps
    // 64 welcome backs in all: the start's and 64 returns are one past that.
    const Case cases[] = {
        {"8 returns of just under a minute, the video", 8, {55, 57, 59}, true},
        {"8 returns of just under a minute, Collect", 8, {55, 57, 59}, false},
        {"7 returns of just under a minute, the video", 7, {55, 57, 59}, true},
        {"6 returns of just under a minute, the video", 6, {55, 57, 59}, true},
        {"8 returns of 65 s, the video", 8, {65}, true},
        {"64 returns of just under a minute, the video", 64, {55, 57, 59}, true},
        {"70 returns of just under a minute, Collect", 70, {55, 57, 59}, false},
        {"one of 70 s, which the dialog offers, then 64 of just under a minute, the video", 64, {55, 57, 59}, true, 70},
        {"one of 62 s, which the dialog offers, then 66 of just under a minute, the video", 66, {55, 57, 59}, true, 62},
    };
    GrowTown(*this, 2, LastQuarter::UnderConstruction);
    TakeWelcome();
    SpendAll();
    for (const Case& test : cases) {
        Restart(TimeSpan::FromMinutes(20));
        ASSERT_TRUE(IsInCity()) << test.name;
        LetPass(TimeSpan::FromSeconds(5));
        if (test.first) {
            PutAside(TimeSpan::FromSeconds(*test.first));
            LetPass(TimeSpan::FromSeconds(5));
        }
        for (int number = 0; number < test.returns; ++number) {
            PutAside(TimeSpan::FromSeconds(test.seconds[std::size_t(number) % test.seconds.size()]));
            LetPass(TimeSpan::FromSeconds(5));
        }
        ASSERT_TRUE(EnterUnfinishedQuarter(*this)) << test.name;
        WaitForQuarter();

        const double before = Held();
        const double offered = TakeWelcome(test.withVideo);
        ASSERT_GT(offered, 0) << test.name;
        EXPECT_FALSE(IsShown("AlertPopup")) << test.name;
        const double seen = Held();
        EXPECT_GE(seen, before + offered * (test.withVideo ? VideoFactor() : 1)) << test.name;
        ExpectTheNextStartToShow(seen, test.name);
        TakeWelcome();
    }
}

TEST_F(AwayEarningsTest, ATapOnTheCityMapLeavesWhatTheQuarterMakesMeanwhile)
{
    struct Case {
        const char* name;
        bool afterAStart;
        /// The city's income collected from the complete quarter's bubble before the quit.
        bool tap;
    };
    const Case cases[] = {
        {"five minutes on the map within a run, and a quit", false, false},
        {"five minutes on the map within a run, a tap there, and a quit", false, true},
        {"a start, five minutes on the map, and a quit", true, false},
        {"a start, five minutes on the map, a tap there, and a quit", true, true},
    };
    // With the first quarter complete, a start shows the city map, where that quarter's income can be collected.
    GrowTown(*this, 2, LastQuarter::UnderConstruction);
    TakeWelcome();
    SpendAll();
    ASSERT_TRUE(EnterUnfinishedQuarter(*this));
    WaitForQuarter();
    TakeWelcome();
    const double cycle = OneCycle();
    // What the unfinished quarter gains from the first moment on the map to the next start, by kind of case.
    std::map<bool, double> gained;
    for (const Case& test : cases) {
        if (test.afterAStart) {
            Restart(TimeSpan::FromMinutes(20));
        } else {
            PressBack();
            WaitForCity();
        }
        ASSERT_TRUE(IsInCity()) << test.name;
        const double shown = DPL::QuarterDataProvider().GetNotCompletedQuarter()->IdleResource.Amount.GetFloat();
        const QuarterPtr complete = Get<ICitiesDataProvider>().SelectedCity()->Quarters.begin()->second;
        ASSERT_TRUE(complete->IsComplete()) << test.name;
        LetPass(TimeSpan::FromMinutes(5));
        if (test.tap) {
            Get<Zavrinto::Core::IMessageHubService>().Publish(QuarterCameraMessages::CenterQuarterMessage{
                .QuarterDefinition = complete->QuarterDefinition, .Instant = true});
            LetPass(TimeSpan::FromSeconds(1));
            Tap("QuarterOverlay " + complete->DefinitionId() + "/CollectButton");
        }
        const double next = RestartOnTheCityMap(test.name) - shown;
        if (const auto without = gained.find(test.afterAStart); without != gained.end())
            EXPECT_NEAR(next, without->second, cycle) << test.name;
        else
            gained[test.afterAStart] = next;
        TakeWelcome();
    }
}

TEST_F(AwayEarningsTest, AnIncomeTaskReadyToClaimSurvivesARestart)
{
    GrowTown(*this, 2, LastQuarter::UnderConstruction);
    TakeWelcome();

    // Collecting the tasks before it opens the income task, which counts only what is earned from then on. Some need
    // a milestone first.
    const ActionLocator& actions = Get<ActionLocator>();
    const QuarterPtr quarter = Quarter();
    const QuestlineDefinition* questline = quarter->PrestigeDefinition().QuestlineDefinition;
    TaskProgressionPtr task;
    for (int step = 0; !(task = IncomeTask()) && step < 12; ++step) {
        const auto reached = [](const auto& entry) { return entry.second->Progress >= entry.second->GetTargetValue(); };
        const ActiveQuests open = DPL::QuestlineDataProvider().GetActiveQuests(questline);
        if (const auto ready = std::ranges::find_if(open, reached); ready != open.end()) {
            actions.CompleteQuestTaskAction->Execute({questline, ready->second->TaskDefinition});
        } else {
            for (const BuildingSlotDefinition* slot : quarter->PrestigeDefinition().BuildingSlotDefinitions)
                actions.UpgradeBuildingAction->Execute({quarter, slot, 5});
        }
        Step(30);
    }
    ASSERT_TRUE(task) << "no income task opened";
    const IdleNumber target = task->GetTargetValue();
    WaitUntil([&] { return task->Progress >= target; }, "the quarter to earn it", 600);

    const std::string id = task->TaskDefinition->DefinitionId;
    ComeBackToTheQuarter(*this);
    const TaskProgressionPtr after = IncomeTask();
    ASSERT_TRUE(after);
    ASSERT_EQ(after->TaskDefinition->DefinitionId, id);
    EXPECT_GE(after->Progress, after->GetTargetValue()) << id;
}

TEST_F(AwayEarningsTest, AnUpgradeWhileTheWelcomeBackWaitsToOpenOrRightAfterItIsPaidTakesNothingFromIt)
{
    enum class Upgrade { Cheap, DearAfterACollectionByHand, DearOnceItIsPaid };
    struct Case {
        const char* name;
        TimeSpan away;
        Upgrade upgrade;
        bool withVideo;
    };
    const Case cases[] = {
        {"90 s away, a cheap upgrade before the dialog opens, the video", TimeSpan::FromSeconds(90), Upgrade::Cheap,
         true},
        {"90 s away, a collection by hand and a dear upgrade before the dialog opens, the video",
         TimeSpan::FromSeconds(90), Upgrade::DearAfterACollectionByHand, true},
        {"20 min away, a collection by hand and a dear upgrade before the dialog opens, Collect",
         TimeSpan::FromMinutes(20), Upgrade::DearAfterACollectionByHand, false},
        {"3 min away, the video and a dear upgrade at once", TimeSpan::FromMinutes(3), Upgrade::DearOnceItIsPaid, true},
        {"90 s away, Collect and a dear upgrade at once", TimeSpan::FromSeconds(90), Upgrade::DearOnceItIsPaid, false},
    };
    GrowTwoQuartersWithABusinessByHand();
    for (const Case& test : cases) {
        Restart(test.away);
        ASSERT_TRUE(IsInCity()) << test.name;
        ASSERT_TRUE(EnterUnfinishedQuarter(*this)) << test.name;
        // The dialog opens a second after the quarter, which takes taps meanwhile.
        WaitUntil([this] { return IsInQuarter(); }, "the quarter");
        const double before = Held();
        const double offer = Quarter()->LastIdleProductionAmount.GetFloat();
        const int slot = test.upgrade == Upgrade::Cheap ? CheapSlot : DearSlot;
        const std::string upgrade = fmt::format("Slot{}/BtnUpgrade/Button", slot);
        const int level = BuildingIn(slot)->Level;
        const double cost = UpgradeCost(slot);
        double collected = 0;
        if (test.upgrade == Upgrade::DearAfterACollectionByHand) {
            ASSERT_FALSE(IsShown("QuarterEnteredPopup")) << test.name;
            TapAtOnce(fmt::format("Slot{}/Collect", ByHandSlot));
            collected = Held() - before;
            ASSERT_GT(collected, 0) << test.name;
        }
        if (test.upgrade != Upgrade::DearOnceItIsPaid) {
            ASSERT_FALSE(IsShown("QuarterEnteredPopup")) << test.name;
            TapAtOnce(upgrade);
        }
        WaitFor("QuarterEnteredPopup");
        EXPECT_EQ(TakeWelcome(test.withVideo), offer) << test.name;
        if (test.upgrade == Upgrade::DearOnceItIsPaid)
            Tap(upgrade);
        ASSERT_EQ(BuildingIn(slot)->Level, level + 1) << test.name;
        if (test.upgrade == Upgrade::Cheap)
            EXPECT_LT(cost, offer) << test.name;
        else
            EXPECT_GT(cost, before) << test.name;
        EXPECT_FALSE(IsShown("AlertPopup")) << test.name;
        const double seen = Held();
        EXPECT_GE(seen, before + collected - cost + offer * (test.withVideo ? VideoFactor() : 1)) << test.name;
        ExpectTheNextStartToShow(seen, test.name);
        TakeWelcome();
        SpendAll();
    }
}

TEST_F(AwayEarningsTest, AReturnTooShortForADialogOfItsOwnLeavesTheOneOnTheScreenToThePlayer)
{
    struct Case {
        const char* name;
        TimeSpan background;
        bool withVideo;
        /// Else the return's own dialog takes its place, and it is paid as it stands.
        bool startsDialogStays;
    };
    // The welcome-back time is a minute; the server takes a return 5 s shorter as long enough, as it hears of the
    // pause a little late.
    const Case cases[] = {
        {"30 s in the background, the video", TimeSpan::FromSeconds(30), true, true},
        {"30 s in the background, Collect", TimeSpan::FromSeconds(30), false, true},
        {"57 s in the background, the video", TimeSpan::FromSeconds(57), true, true},
        {"59 s in the background, the video", TimeSpan::FromSeconds(59), true, true},
        {"62 s in the background, the video", TimeSpan::FromSeconds(62), true, false},
    };
    GrowTown(*this, 2, LastQuarter::UnderConstruction);
    TakeWelcome();
    SpendAll();
    for (const Case& test : cases) {
        Restart(TimeSpan::FromMinutes(20));
        ASSERT_TRUE(EnterUnfinishedQuarter(*this)) << test.name;
        WaitForQuarter();
        WaitFor("QuarterEnteredPopup");
        const double startsOffer = Quarter()->LastIdleProductionAmount.GetFloat();
        const double before = Held();

        PutAside(test.background);
        LetPass(TimeSpan::FromSeconds(2));
        ASSERT_TRUE(IsShown("QuarterEnteredPopup")) << test.name;
        const double paidAtOnce = Held() - before;
        const double offered = TakeWelcome(test.withVideo);
        if (test.startsDialogStays) {
            EXPECT_EQ(offered, startsOffer) << test.name;
            EXPECT_LT(paidAtOnce, startsOffer) << test.name;
        } else {
            EXPECT_LT(offered, startsOffer) << test.name;
            EXPECT_GE(paidAtOnce, startsOffer) << test.name;
        }
        EXPECT_FALSE(IsShown("AlertPopup")) << test.name;
        const double seen = Held();
        EXPECT_GE(seen, before + paidAtOnce + offered * (test.withVideo ? VideoFactor() : 1)) << test.name;
        ExpectTheNextStartToShow(seen, test.name);
        TakeWelcome();
    }
}

TEST_F(AwayEarningsTest, AWelcomeBackLeftForTheCityMapBeforeItsDialogOpensWaitsForTheQuarter)
{
    struct Case {
        const char* name;
        TimeSpan onTheMap;
        bool withVideo;
        /// In the background from the map, and back.
        TimeSpan background = TimeSpan::Zero();
    };
    const Case cases[] = {
        {"5 s on the map, the video", TimeSpan::FromSeconds(5), true},
        {"5 s on the map, Collect", TimeSpan::FromSeconds(5), false},
        {"2 min on the map, the video", TimeSpan::FromMinutes(2), true},
        {"30 s in the background from the map, the video", TimeSpan::FromSeconds(5), true, TimeSpan::FromSeconds(30)},
        {"5 min in the background from the map, the video", TimeSpan::FromSeconds(5), true, TimeSpan::FromMinutes(5)},
    };
    GrowTown(*this, 2, LastQuarter::UnderConstruction);
    TakeWelcome();
    SpendAll();
    for (const Case& test : cases) {
        Restart(TimeSpan::FromMinutes(20));
        ASSERT_TRUE(EnterUnfinishedQuarter(*this)) << test.name;
        WaitUntil([this] { return IsInQuarter(); }, "the quarter");
        const double startsOffer = Quarter()->LastIdleProductionAmount.GetFloat();
        const double before = Held();
        ASSERT_FALSE(IsShown("QuarterEnteredPopup")) << test.name;
        TapAtOnce("NavigationButton");
        WaitForCity();
        LetPass(test.onTheMap);
        if (test.background > TimeSpan::Zero()) {
            PutAside(test.background);
            LetPass(TimeSpan::FromSeconds(5));
        }
        // Over the map the video would have nothing to pay.
        EXPECT_FALSE(IsShown("QuarterEnteredPopup")) << test.name;
        ASSERT_TRUE(EnterUnfinishedQuarter(*this)) << test.name;
        WaitForQuarter();

        const double reopened = Held();
        const double offered = TakeWelcome(test.withVideo);
        if (test.background == TimeSpan::Zero())
            EXPECT_EQ(offered, startsOffer) << test.name;
        ASSERT_GT(offered, 0) << test.name;
        EXPECT_FALSE(IsShown("AlertPopup")) << test.name;
        const double seen = Held();
        EXPECT_GE(seen, reopened + offered * (test.withVideo ? VideoFactor() : 1)) << test.name;
        EXPECT_GE(seen, before + startsOffer) << test.name;
        ExpectTheNextStartToShow(seen, test.name);
        TakeWelcome();
    }
}

TEST_F(AwayEarningsTest, AroundTheWelcomeBackTimeEachSecondAwayIsPaidOnceAtOnceOrByTheDialog)
{
    enum class Away { InTheBackground, BeforeTheStart };
    struct Case {
        const char* name;
        Away away;
        int seconds;
        bool byHand;
        bool withVideo;
        bool minuteOfPlay;
        /// None where it depends on how long before the quit the last cycle ended.
        std::optional<bool> offered;
    };
    // The welcome-back time is a minute, and the server allows 5 s for hearing of a pause late: a return of 55 to
    // 60 s is one that the game pays at once while the server would double it.
    const Case cases[] = {
        {"a return of 55 s, by hand", Away::InTheBackground, 55, true, false, false, false},
        {"a return of 60 s", Away::InTheBackground, 60, false, false, false, false},
        {"a return of 60 s, by hand, a minute of play", Away::InTheBackground, 60, true, false, true, false},
        {"a return of 61 s, the video", Away::InTheBackground, 61, false, true, false, true},
        {"a return of 61 s, by hand, Collect", Away::InTheBackground, 61, true, false, false, true},
        {"a return of 61 s, by hand, the video, a minute of play", Away::InTheBackground, 61, true, true, true, true},
        {"a start 54 s after a quit", Away::BeforeTheStart, 54, false, false, false, false},
        {"a start 59 s after a quit, the video", Away::BeforeTheStart, 59, false, true, false, std::nullopt},
        {"a start 61 s after a quit, by hand, the video", Away::BeforeTheStart, 61, true, true, false, true},
        {"a start 61 s after a quit, Collect, a minute of play", Away::BeforeTheStart, 61, false, false, true, true},
    };
    GrowTwoQuartersWithABusinessByHand();
    ASSERT_TRUE(EnterUnfinishedQuarter(*this));
    WaitForQuarter();
    TakeWelcome();
    const double perSecond = PerSecond();
    for (const Case& test : cases) {
        // In frames short enough that the managers collect about as late as on a phone.
        RunFor(5, 0.1);
        const double cycle = OneCycle();
        const double held = Held();
        if (test.away == Away::InTheBackground) {
            PutAside(TimeSpan::FromSeconds(test.seconds));
        } else {
            Restart(TimeSpan::FromSeconds(test.seconds));
            ASSERT_TRUE(EnterUnfinishedQuarter(*this)) << test.name;
            WaitUntil([this] { return IsInQuarter(); }, "the quarter");
        }
        const double atOnce = Held() - held;
        // Within the second before the dialog opens.
        if (test.byHand) {
            ASSERT_FALSE(IsShown("QuarterEnteredPopup")) << test.name;
            ASSERT_GT(CollectByHand(), 0) << test.name;
        }
        const Answered answer = AnswerWelcome(test.withVideo);
        if (test.offered)
            EXPECT_EQ(answer.offered > 0, *test.offered) << test.name;
        EXPECT_FALSE(IsShown("AlertPopup")) << test.name;
        // Every second away is paid once, at once or in the dialog.
        EXPECT_NEAR(atOnce + answer.offered, perSecond * test.seconds, 2 * cycle) << test.name;
        if (answer.offered > 0) {
            // Beside what the managers collect while the video plays.
            const double factor = test.withVideo ? VideoFactor() : 1;
            EXPECT_GE(answer.paid, answer.offered * factor) << test.name;
            EXPECT_LE(answer.paid, answer.offered * factor + cycle + perSecond * 40) << test.name;
        }
        if (test.minuteOfPlay)
            RunFor(60, 0.1);
        ExpectTheNextStartToShow(Held(), test.name);
        TakeWelcome();
    }
}

} // namespace
} // namespace Testing
