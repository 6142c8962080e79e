#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/network/INetworkGateway.h"
#include "game/shell/DPL.h"
#include "tests/play/support/GrownTown.h"
#include "tests/play/support/TownOnRecord.h"

namespace Testing {
namespace {

using namespace Zavrinto::Game;

/// A player who quits while the game still has something to tell the server.
class QuitMidwayTest : public TownOnRecordTest {
protected:
    int FirstLevel() { return Quarter()->Buildings.front()->Level; }

    void WaitForTheServer()
    {
        WaitUntil([this] { return Unacknowledged() == 0; }, "the server to take every action");
    }
};

TEST_F(QuitMidwayTest, AnUpgradeTappedJustBeforeAQuitOnASlowLineIsAppliedOnceAfterTheRestart)
{
    StartWithCafeAndMoney();
    for (int tap = 0; tap < 3; ++tap)
        Tap("Slot1/BtnUpgrade/Button");
    WaitForTheServer();
    const int level = FirstLevel();
    ASSERT_EQ(Saved(), ShownLevels());

    // A slow connection, as the developer console sets it.
    Get<INetworkGateway>().SetArtificialNetworkLag(0.3f);
    TapUpgrade();
    RunFor(0.1);
    ASSERT_EQ(FirstLevel(), level + 1);
    ASSERT_EQ(TotalOf(Saved()), level) << "the upgrade has not left yet";

    Restart();
    WaitForTheServer();
    EXPECT_EQ(FirstLevel(), level + 1);
    EXPECT_EQ(Saved(), ShownLevels());

    // Nor does the next start send it again, even when the game had no chance to save since.
    CrashAndRestart();
    WaitForTheServer();
    EXPECT_EQ(FirstLevel(), level + 1);
    EXPECT_EQ(TotalOf(Saved()), level + 1);
}

TEST_F(QuitMidwayTest, AManagerWonFromAQuestOutlastsAQuitAsItIsPaid)
{
    OpenTheSecondQuarter(*this);
    Cheat("idle-resource", {{"definition-id", Quarter()->IdleResource.Definition->DefinitionId},
                            {"amount", "1M"},
                            {"active-quarter-id", Quarter()->DefinitionId()}});
    ComeBackToTheQuarter(*this);
    // The quarter's first quest hands over a manager, without a box, for its first building at level 5.
    while (FirstLevel() < 5)
        Tap("Slot1/BtnUpgrade/Button");
    WaitForTheServer();
    Tap("Quest1/Collectable");
    ASSERT_EQ(DPL::ManagerDataProvider().GetManager("manager.test_01"), nullptr);

    // On a slow line the claim is still in the game as it quits.
    Get<INetworkGateway>().SetArtificialNetworkLag(0.3f);
    ASSERT_TRUE(TapNow("QuestDetailsPopup/CollectButton"));
    Step(2);
    ASSERT_NE(DPL::ManagerDataProvider().GetManager("manager.test_01"), nullptr) << "paid with the tap";
    ASSERT_TRUE(IsShown("QuestDetailsPopup")) << "the dialog is still closing";

    ComeBackToTheQuarter(*this);
    WaitForTheServer();
    EXPECT_NE(DPL::ManagerDataProvider().GetManager("manager.test_01"), nullptr);
    EXPECT_FALSE(IsShown("Quest1/Collectable")) << "the task is claimed";
}

} // namespace
} // namespace Testing
