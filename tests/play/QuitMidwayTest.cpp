#include "game/design/DesignIds.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/network/INetworkGateway.h"
#include "game/shell/DPL.h"
#include "tests/play/support/GrownTown.h"
#include "tests/play/support/TownOnRecord.h"

namespace Testing {
namespace {

using namespace Zavrinto::Game;
using Zavrinto::Modules::IdleNumber;

/// A player who quits while the game still has something to tell the server.
class QuitMidwayTest : public TownOnRecordTest {
protected:
    int FirstLevel() { return Quarter()->Buildings.front()->Level; }

    void WaitForTheServer()
    {
        WaitUntil([this] { return Unacknowledged() == 0; }, "the server to take every action");
    }

    static std::int64_t Coins() { return DPL::ResourceDataProvider().GetResourceAmount(ResourceConstants::Special); }

    /// The claim buttons on or below `parent` of the shop's chests that can be opened now.
    static void FindClaimButtons(const Engine::SceneObject& parent, std::vector<Engine::SceneObject*>& buttons)
    {
        for (Engine::SceneObject* child : parent.Children()) {
            if (child->Name() == "Claim" && child->IsActiveInHierarchy())
                buttons.push_back(child);
            FindClaimButtons(*child, buttons);
        }
    }

    std::vector<Engine::SceneObject*> ClaimButtons()
    {
        std::vector<Engine::SceneObject*> buttons;
        FindClaimButtons(WaitFor("Chests"), buttons);
        return buttons;
    }

    /// Claims the first chest that can be, unboxes it and leaves the shop.
    void OpenFreeChest()
    {
        Tap("ShopTab");
        WaitFor("LootboxShopRow(Clone)");
        Tap(*ClaimButtons().at(0));
        WaitFor("Lootbox/Hint");
        for (int tap = 0; tap < 10 && IsShown("RewardUnboxingPopup/ClickArea"); ++tap)
            Tap("RewardUnboxingPopup/ClickArea");
        WaitUntil([this] { return !IsShown("RewardUnboxingPopup"); }, "the unboxing to close");
        PressBack();
        WaitUntil([this] { return !IsShown("Chests"); }, "the shop to close");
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

/// A player who goes on while the server is away, for this many seconds before the game is killed.
class OfflineCrashTest : public QuitMidwayTest, public ::testing::WithParamInterface<int> {};

TEST_P(OfflineCrashTest, WhatIsDoneWhileTheServerIsAwayOutlastsACrash)
{
    Start();
    Cheat("resource", {{"definition-id", ResourceConstants::UnlockShop}, {"amount", "1"}});
    Restart();
    const std::int64_t coins = Coins();

    StopServer();
    OpenFreeChest();
    ASSERT_EQ(Coins(), coins + 40);
    Tap("Slot1/BuildPlate");
    Tap("InvestButton");
    WaitFor("Slot1/Collect");
    Tap("Slot1/Collect");
    const IdleNumber cash = Quarter()->IdleResource.Amount;
    // Soon after the last action, while the game still tries the server, and once it has given up and offers a reload.
    LetPass(Engine::TimeSpan::FromSeconds(GetParam()));
    (void)TakeErrors();

    StartServer();
    CrashAndRestart();
    WaitForTheServer();
    EXPECT_EQ(Coins(), coins + 40);
    EXPECT_EQ(Quarter()->Buildings.size(), 1u) << "the café is there";
    EXPECT_EQ(Quarter()->IdleResource.Amount, cash) << "the collected cash is kept";
    Tap("ShopTab");
    EXPECT_TRUE(ClaimButtons().empty()) << "the chest is opened once";

    // Nor does a further start send any of it again.
    PressBack();
    CrashAndRestart();
    WaitForTheServer();
    EXPECT_EQ(Coins(), coins + 40);
    EXPECT_EQ(Quarter()->Buildings.size(), 1u);
    EXPECT_EQ(Quarter()->IdleResource.Amount, cash);
}

INSTANTIATE_TEST_SUITE_P(SecondsAway, OfflineCrashTest, ::testing::Values(2, 15, 60));

} // namespace
} // namespace Testing
