#include "game/features/tutorial/ITutorialDataProvider.h"
#include "tests/play/support/PlayTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Zavrinto::Game;

class TutorialsTest : public PlayTest {
protected:
    TutorialsTest()
    {
        Options.Dev = true;
        Options.Tutorials = true;
    }

    ITutorialDataProvider& Tutorials() { return Get<ITutorialDataProvider>(); }
    bool IsRunning(TutorialKeys key) { return Tutorials().IsTutorialRunning(key); }
    void WaitForStart(TutorialKeys key)
    {
        WaitUntil([&] { return IsRunning(key); }, "the tutorial to start");
    }
    void WaitForFinish(TutorialKeys key)
    {
        WaitUntil([&] { return Tutorials().IsTutorialFinished(key); }, "the tutorial to finish");
        EXPECT_FALSE(Tutorials().IsTutorialRunning());
    }

    /// The shop opens with the level that grants it.
    void OpenTheShop()
    {
        Start();
        Cheat("resource", {{"definition-id", "resource.unlock_shop"}, {"amount", "1"}});
        Restart();
        WaitForStart(TutorialKeys::RetentionLootboxTutorial);
    }

    /// Taps that the tutorial does not ask for change nothing, and leave it where it was.
    void TryToWanderOff()
    {
        PressBack();
        Hand().Tap(ScreenPositionOf(WaitFor("ManagersTab")));
        RunFor(1);
        EXPECT_FALSE(IsShown("ManagerCard_manager.test_01"));
    }
};

TEST_F(TutorialsTest, TheGuideLeadsAPlayerWhoseShopOpensToTheirFirstChest)
{
    OpenTheShop();
    WaitUntil([&] { return Shows("there's a present waiting"); }, "the guide's first words");
    RunFor(1);
    Screenshot("tutorial-lootbox-point");
    TryToWanderOff();
    EXPECT_TRUE(IsRunning(TutorialKeys::RetentionLootboxTutorial));

    Tap("ShopTab");
    WaitUntil([&] { return Shows("A new free chest arrives"); }, "the guide's advice");
    RunFor(1);
    Screenshot("tutorial-lootbox-explain");
    Tap("TapArea");
    WaitForFinish(TutorialKeys::RetentionLootboxTutorial);

    Restart();
    EXPECT_FALSE(Tutorials().IsTutorialRunning()) << "the server keeps it finished";
    Tap("ManagersTab");
    WaitFor("ManagerCard_manager.test_01");
}

TEST_F(TutorialsTest, AShopTutorialLeftHalfwayResumesAndFinishes)
{
    OpenTheShop();
    Tap("ShopTab");
    WaitUntil([&] { return Shows("A new free chest arrives"); }, "the guide's advice");
    Restart();

    WaitForStart(TutorialKeys::RetentionLootboxTutorial);
    Tap("ShopTab");
    Tap("TapArea");
    WaitForFinish(TutorialKeys::RetentionLootboxTutorial);
}

} // namespace
} // namespace Testing
