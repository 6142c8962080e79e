#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/QuarterComponents.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/features/quarter/BuildQuarterAction.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/IQuarterService.h"
#include "game/features/quarter/QuarterCompletedPopupUiData.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/resources/ResourceChangesVO.h"
#include "game/features/tutorial/ITutorialDataProvider.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "tests/play/support/PlayTest.h"
#include "tests/play/support/TutorialGuide.h"
#include "zavcore/ui/IUiService.h"

#include <fmt/format.h>

namespace Testing {
namespace {

using namespace Zavrinto::Game;

class BusinessQuarterUnlockTutorialTest : public PlayTest {
protected:
    static constexpr TutorialKeys Key = TutorialKeys::BusinessQuarterUnlock;

    BusinessQuarterUnlockTutorialTest()
    {
        Options.Dev = true;
        Options.Tutorials = true;
        // They have tests of their own.
        Options.SkippedTutorials = {TutorialKeys::FirstQuarterTutorial, TutorialKeys::SecondQuarterTutorial};
    }

    ITutorialDataProvider& Tutorials() { return Get<ITutorialDataProvider>(); }
    int Level() { return Get<IPlayerProfileDataProvider>().GetPlayerLevel(); }
    bool IsFinished() { return Tutorials().IsTutorialFinished(Key); }
    bool IsAt(TutorialRestorePoint point) { return Tutorials().GetCurrentRestorePoint() == point; }

    void WaitForStart()
    {
        WaitUntil([&] { return Tutorials().IsTutorialRunning(Key); }, "the tutorial to start");
    }

    /// Two quarters finished at the second level, with what they gave. The tutorial has begun.
    void FinishTheSecondQuarter()
    {
        Start();
        Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_01"}});
        Cheat("increase-level");
        Restart();
        Get<ActionLocator>().BuildQuarterAction->Execute(
            {DPL::GameDefinitionDataProvider().Get<QuarterDefinition>("quarter.test_02"),
             DPL::CitiesDataProvider().SelectedCity()});
        WaitForQuarter();
        Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_02"}});
        Restart();
        WaitForStart();
    }

    /// The business quarter is started, the game goes into it, and the tutorial is over for good.
    void ExpectFinished()
    {
        WaitUntil([&] { return IsFinished(); }, "the tutorial to finish");
        WaitForQuarter();
        EXPECT_NE(DPL::QuarterDataProvider().GetQuarterByDefinitionId("quarter.test_03"), nullptr);
        EXPECT_EQ(Level(), 3);
        Restart();
        EXPECT_TRUE(Tutorials().IsTutorialFinished(Key)) << "the server keeps it finished";
    }
};

TEST_F(BusinessQuarterUnlockTutorialTest, TheGuideLeadsToTheNextLevelAndTheFirstBusinessQuarter)
{
    FinishTheSecondQuarter();
    WaitUntil([&] { return Shows("companies want to move in"); }, "the guide's first words");
    FollowTheGuide(*this, [&] { return IsFinished(); }, "tutorial-business-unlock");
    ExpectFinished();
}

TEST_F(BusinessQuarterUnlockTutorialTest, EachRestorePointResumesAndFinishes)
{
    FinishTheSecondQuarter();
    Restart();
    WaitForStart();
    for (const TutorialRestorePoint point : {TutorialRestorePoint::BusinessQuarterUnlockLeveledUp,
                                             TutorialRestorePoint::BusinessQuarterUnlockBuildNextQuarter}) {
        FollowTheGuide(
            *this, [&] { return IsAt(point); }, fmt::format("tutorial-business-unlock-resumed-until-{}", int(point)));
        RunFor(1);
        Restart();
        WaitForStart();
        EXPECT_TRUE(IsAt(point));
    }
    FollowTheGuide(*this, [&] { return IsFinished(); });
    ExpectFinished();
}

TEST_F(BusinessQuarterUnlockTutorialTest, AStrayLevelUpBeforeItsPointWasSavedDoesNotStrandThePlayer)
{
    // The level is already risen, but the tutorial was left before it saved that.
    FinishTheSecondQuarter();
    WaitUntil([&] { return IsAt(TutorialRestorePoint::BusinessQuarterUnlockStart); }, "the start to be saved");
    RunFor(1);
    Cheat("increase-level");
    Restart();
    WaitForStart();
    ASSERT_EQ(Level(), 3);
    FollowTheGuide(*this, [&] { return IsFinished(); });
    ExpectFinished();
}

TEST_F(BusinessQuarterUnlockTutorialTest, TheLevelUpWaitsForWhatTheCityHandsOutAfterShowingTheCompletedQuarter)
{
    // The city shows a completed quarter off before it credits the quarter's experience and funds, and the tutorial
    // may begin in the meantime. Here the game starts without them, while the server has them.
    Start();
    Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_01"}});
    Cheat("increase-level");
    Restart();
    Get<ActionLocator>().BuildQuarterAction->Execute(
        {DPL::GameDefinitionDataProvider().Get<QuarterDefinition>("quarter.test_02"),
         DPL::CitiesDataProvider().SelectedCity()});
    WaitForQuarter();
    Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_02"}});
    const QuarterPtr second = DPL::QuarterDataProvider().GetQuarterByDefinitionId("quarter.test_02");
    const ResourceChangesVO reward =
        second->PrestigeDefinition().GetComponent<ConstructionDefinition>()->Finish.ResourceChanges;
    const auto withhold = [&](int sign) {
        for (const ResourceVO& resource : reward.Resources)
            Cheat("resource",
                  {{"definition-id", resource.DefinitionId}, {"amount", std::to_string(sign * resource.Amount)}});
    };
    withhold(-1);
    Restart();
    WaitForStart();
    withhold(1);

    Tap("TapArea");
    RunFor(3);
    EXPECT_FALSE(Shows("Tap here to level up"));
    Get<IQuarterService>().GrantQuarterCompletionReward(
        DPL::QuarterDataProvider().GetQuarterByDefinitionId("quarter.test_02"));
    WaitUntil([&] { return Shows("Tap here to level up"); }, "the way to the next level");
    FollowTheGuide(*this, [&] { return IsFinished(); });
    ExpectFinished();
}

TEST_F(BusinessQuarterUnlockTutorialTest, ItBeginsAsTheCityCelebratesTheSecondQuarterAndStillLeadsToTheNextLevel)
{
    Start();
    Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_01"}});
    Cheat("increase-level");
    Restart();
    Get<ActionLocator>().BuildQuarterAction->Execute(
        {DPL::GameDefinitionDataProvider().Get<QuarterDefinition>("quarter.test_02"),
         DPL::CitiesDataProvider().SelectedCity()});
    WaitForQuarter();
    // The server hears of the completion as the quest line's end would tell it; the game goes through its dialogs.
    Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_02"}});
    Get<Zavrinto::Core::IUiService>().OpenUi(
        UiViews::QuarterCompletedPopup, UiLayers::PortraitPopups,
        QuarterCompletedPopupUiData{.QuarterVO = DPL::CitiesDataProvider().SelectedQuarter()});
    Tap("QuarterCompletedPopup/ClaimButton");
    for (int tap = 0; tap < 20 && IsShown("RewardUnboxingPopup/ClickArea"); ++tap)
        Tap("RewardUnboxingPopup/ClickArea");
    WaitForStart();
    EXPECT_TRUE(IsInCity());
    FollowTheGuide(*this, [&] { return IsFinished(); }, "tutorial-business-unlock-celebrated");
    ExpectFinished();
}

TEST_F(BusinessQuarterUnlockTutorialTest, TheNewQuarterIsIntroducedAsSoonAsThePlayerIsIn)
{
    FinishTheSecondQuarter();
    FollowTheGuide(*this, [&] { return IsFinished(); });
    WaitUntil([&] { return Tutorials().IsTutorialRunning(TutorialKeys::BusinessQuarterIntroduction); },
              "the introduction to start");
    FollowTheGuide(*this, [&] { return !Tutorials().IsTutorialRunning(); });
    EXPECT_TRUE(Tutorials().IsTutorialFinished(TutorialKeys::BusinessQuarterIntroduction));
    EXPECT_EQ(DPL::CitiesDataProvider().SelectedQuarter()->DefinitionId(), "quarter.test_03");
    Tap("ManagersTab");
    WaitFor("ManagerPopup");
}

/// Seeded, and each seed a restless player of its own.
class BusinessQuarterUnlockTutorialRandomTapsTest : public BusinessQuarterUnlockTutorialTest,
                                                    public testing::WithParamInterface<std::uint32_t> {};

TEST_P(BusinessQuarterUnlockTutorialRandomTapsTest, RandomTapsAndTheBackKeyNeverStrandThePlayer)
{
    FinishTheSecondQuarter();
    Fidget fidget(*this, GetParam());
    FollowTheGuide(*this, [&] { return IsFinished(); }, {}, std::ref(fidget));
    ExpectFinished();
}

INSTANTIATE_TEST_SUITE_P(Seeds, BusinessQuarterUnlockTutorialRandomTapsTest, testing::Values(7u, 12u, 19u));

} // namespace
} // namespace Testing
