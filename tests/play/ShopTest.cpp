/*
 * Plays through the shop and the video offers, and compares the player's balances before and after
 * each step. A shared fixture finds rows and buttons in the scene tree, opens chests and sits
 * through videos. Hours of waiting are passed with LetPass, so chest timers, cool-downs and the
 * boost can run out within a test. Restarts show that purchases and chests are kept, and that a
 * chest opened without the server is paid only once.
 */
#include "engine/core/Exceptions.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/design/DesignIds.h"
#include "game/design/definitions/AdDefinition.h"
#include "game/features/ads/AdsMessages.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/shell/DPL.h"
#include "tests/play/support/GrownTown.h"
#include "tests/play/support/PlayTest.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;

class Shopper : public PlayTest {
protected:
    static QuarterPtr Quarter() { return DPL::CitiesDataProvider().SelectedQuarter(); }
    static std::int64_t Amount(const char* id) { return DPL::ResourceDataProvider().GetResourceAmount(id); }

    void Give(const char* id, std::int64_t amount)
    {
        Cheat("resource", {{"definition-id", id}, {"amount", std::to_string(amount)}});
    }

    /// The first object of this name on or below `root`, active or not.
    static SceneObject* Part(const SceneObject& root, std::string_view name)
    {
        // The search goes depth first: a child's whole subtree is looked through before its next
        // sibling. A match has to be active in the hierarchy, and root itself is not compared.
        // Null means that nothing was found.
        for (SceneObject* child : root.Children()) {
            if (child->Name() == name && child->IsActiveInHierarchy())
                return child;
            if (SceneObject* found = Part(*child, name))
                return found;
        }
        return nullptr;
    }

    // The index counts only active rows that have a visible "Name" part, so other children of the
    // list don't shift it. An index past the last row throws.
    SceneObject& ChestRow(int index)
    {
        std::vector<SceneObject*> rows;
        for (SceneObject* row : WaitFor("Chests").Children()) {
            if (row->IsActiveInHierarchy() && Part(*row, "Name"))
                rows.push_back(row);
        }
        return *rows.at(std::size_t(index));
    }

    SceneObject& FirstBuyButton(std::string_view list)
    {
        return Engine::Require(Part(WaitFor(list).Child(0), "Buy"), "The first offer's button");
    }

    void ScrollShop()
    {
        WaitFor("LootboxShopPopup").GetComponentInChildren<ScrollView>()->SetNormalizedPosition({0, 0});
        LetPass(TimeSpan::FromSeconds(1));
    }

    /// Claims the chest of that row, and unboxes it.
    void OpenChest(int row)
    {
        Tap(Engine::Require(Part(ChestRow(row), "Claim"), "The chest's claim button"));
        WaitFor("Lootbox/Hint");
        // The number of taps depends on how many rewards the chest holds, so the loop taps until
        // the click area is gone. The limit of 10 keeps a stuck popup from looping forever; the
        // wait below then reports it.
        for (int tap = 0; tap < 10 && IsShown("RewardUnboxingPopup/ClickArea"); ++tap)
            Tap("RewardUnboxingPopup/ClickArea");
        WaitUntil([this] { return !IsShown("RewardUnboxingPopup"); }, "the unboxing to close");
        LetPass(TimeSpan::FromSeconds(2));
    }

    void WatchVideo()
    {
        // The placeholder has to be seen first. Waiting only for its absence would succeed at
        // once, before the video has begun.
        WaitFor("AdPlaceholder");
        WaitUntil([this] { return !IsShown("AdPlaceholder"); }, "the video to end", 60);
    }

    int ClaimableChests()
    {
        int claimable = 0;
        // The conditional covers the whole "and", so a row adds 1 only if it is active and also
        // shows a claim button.
        for (SceneObject* row : WaitFor("Chests").Children())
            claimable += row->IsActiveInHierarchy() && Part(*row, "Claim") ? 1 : 0;
        return claimable;
    }
};

class ShopTest : public Shopper, public testing::WithParamInterface<Core::Locale> {
protected:
    void Look(std::string_view view)
    {
        Screenshot(fmt::format("{}-{}", view, GetParam() == Core::Locale::de_DE ? "de" : "en"));
    }
};

/// What the shop and the offers pay when the line is down, or where the player is.
class ShopOnTheWayTest : public Shopper {};

TEST_P(ShopTest, ChestsAreWaitedForAndOpenedAndOffersAreBought)
{
    Options.Language = GetParam();
    Options.Dev = true;
    Start();
    // The shop's chests are locked until this resource is owned. The restart then brings the game
    // up with both grants in place.
    Give(ResourceConstants::UnlockShop, 1);
    Give(ResourceConstants::Premium, 100);
    Restart();

    Tap("ShopTab");
    WaitFor("LootboxShopRow(Clone)");
    Look("shop-chests");
    const std::int64_t coins = Amount(ResourceConstants::Special);
    OpenChest(0);
    EXPECT_EQ(Amount(ResourceConstants::Special), coins + 40);

    // The bronze chest is next, four hours from now.
    EXPECT_FALSE(Part(ChestRow(0), "Claim"));
    EXPECT_TRUE(Part(ChestRow(0), "Countdown"));
    // Four hours are let pass instead of waited for. The same row then has a claim button again,
    // and its chest pays 120 on top of the first 40.
    LetPass(TimeSpan::FromHours(4));
    OpenChest(0);
    EXPECT_EQ(Amount(ResourceConstants::Special), coins + 40 + 120);

    // The gems are read before both purchases: the gem pack must leave them as they are, and the
    // offer must take 15.
    const std::int64_t gems = Amount(ResourceConstants::Premium);
    ScrollShop();
    Tap(FirstBuyButton("Gems"));
    Look("buy-gems");
    Tap("ConfirmationPopup/Yes");
    WaitFor("AlertPopup");
    Tap("AlertPopup/Ok");
    EXPECT_EQ(Amount(ResourceConstants::Premium), gems) << "the gem packs are never charged";

    Tap(FirstBuyButton("Offers"));
    Tap("ConfirmationPopup/Yes");
    EXPECT_EQ(Amount(ResourceConstants::Premium), gems - 15);
    // The first chest's 40, the bronze chest's 120 and the offer's 150 add up to 310 coins over
    // the start. The same sums must hold after the restart.
    EXPECT_EQ(Amount(ResourceConstants::Special), coins + 40 + 120 + 150);

    Restart();
    EXPECT_EQ(Amount(ResourceConstants::Premium), gems - 15);
    EXPECT_EQ(Amount(ResourceConstants::Special), coins + 40 + 120 + 150);
}

TEST_P(ShopTest, EachAdPaysAndTheBoostRunsOut)
{
    Options.Language = GetParam();
    Options.Dev = true;
    // GrowTown stands in the place of Start here, so the options have to be set before it.
    GrowTown(*this, 1, LastQuarter::UnderConstruction);
    // Away for longer than the welcome-back time, so that the start offers the welcome back's video.
    Restart(TimeSpan::FromMinutes(2));
    std::vector<std::string> watched;
    // The handler records the definition of each watched ad in a local vector, and so has to be
    // unsubscribed before the test returns.
    Get<Core::IMessageHubService>().Subscribe<AdsMessages::AdWatchedMessage>(
        this, [&watched](const AdsMessages::AdWatchedMessage& message) {
            watched.push_back(message.AdDefinition->DefinitionId);
        });
    WaitFor("QuarterEnteredPopup");
    Tap("AdButton");
    WatchVideo();
    WaitUntil([this] { return !IsShown("QuarterEnteredPopup"); }, "the doubled welcome");
    LetPass(TimeSpan::FromMinutes(16));
    // The offers come back once their cool-downs are over.
    for (int minute = 0; minute < 60 && !IsShown("FreeCoins"); ++minute)
        LetPass(TimeSpan::FromMinutes(1));

    const std::int64_t coins = Amount(ResourceConstants::Special);
    Tap("FreeCoins");
    Look("ad-coins");
    Tap("AdFreeSpecialCurrencyPopup/Watch");
    WatchVideo();
    // The reward is waited for, as it need not be there in the moment the placeholder disappears.
    // The offer's button has to be gone afterwards.
    WaitUntil([&] { return Amount(ResourceConstants::Special) == coins + 25; }, "the coins of the video");
    EXPECT_FALSE(IsShown("FreeCoins"));

    Tap("FreeCash");
    Look("ad-cash");
    Tap("AdFreeSoftCurrencyPopup/Watch");
    WatchVideo();
    // The town is too rich for a tip to show in its cash, so the reward is checked where it is paid.
    EXPECT_EQ(watched.back(), AdConstants::AdsSoftCurrency);
    EXPECT_FALSE(IsShown("FreeCash"));

    Tap("AdsTab");
    Look("boost-offer");
    Tap("AdCampaignPopup/Watch");
    WatchVideo();
    // "AddTime" in place of "Watch" tells that the boost is running. After 31 minutes "Watch" has
    // to be back, which means it has run out.
    WaitFor("AdCampaignPopup/AddTime");
    Look("boost-running");
    LetPass(TimeSpan::FromMinutes(31));
    WaitFor("AdCampaignPopup/Watch");
    Look("boost-ended");
    // The whole list is compared, so an ad that is reported twice, left out or out of order fails,
    // including the welcome back's at the start.
    EXPECT_EQ(watched, (std::vector<std::string>{AdConstants::AdsWelcomeBack, AdConstants::AdsSpecialCurrency,
                                                 AdConstants::AdsSoftCurrency, AdConstants::AdsVideoAd}));
    Get<Core::IMessageHubService>().UnsubscribeAll(this);
}

TEST_F(ShopOnTheWayTest, AChestOpenedWhileTheServerIsAwayIsKeptForTheNextStartAndPaidOnce)
{
    Options.Dev = true;
    Start();
    Tap("ShopTab");
    WaitFor("Gems");
    EXPECT_FALSE(IsShown("Chests")) << "no heading over the chests while the shop is locked";
    Screenshot("shop-locked");
    Give(ResourceConstants::UnlockShop, 1);
    Restart();
    Tap("ShopTab");
    WaitFor("LootboxShopRow(Clone)");
    const std::int64_t coins = Amount(ResourceConstants::Special);
    // Exactly one chest can be claimed before the server goes away, so the zero further down can
    // only come from opening it.
    ASSERT_EQ(ClaimableChests(), 1);

    StopServer();
    OpenChest(0);
    // The coins are paid at once, without an answer from the server.
    EXPECT_EQ(Amount(ResourceConstants::Special), coins + 40);
    EXPECT_EQ(ClaimableChests(), 0);
    // The game tries for a while, and then offers a reload.
    WaitUntil([this] { return IsShown("AlertPopup"); }, "the alert", 60);
    TakeErrors();

    StartServer();
    // The first start has to keep the chest that was opened offline, and the second shows that it
    // isn't paid again. Both must come to the same 40 coins with no chest to claim.
    for (int start = 0; start < 2; ++start) {
        Restart();
        EXPECT_EQ(Amount(ResourceConstants::Special), coins + 40) << "start " << start;
        Tap("ShopTab");
        EXPECT_EQ(ClaimableChests(), 0) << "start " << start;
    }
}

TEST_F(ShopOnTheWayTest, TheCashOfferShowsOnlyWhereItPays)
{
    Options.Dev = true;
    GrowTown(*this, 1, LastQuarter::UnderConstruction);
    Restart(TimeSpan::FromMinutes(2));
    WaitFor("QuarterEnteredPopup");
    Tap("QuarterEnteredPopup/CollectButton");
    // Time passes in steps of a minute, so the loop stops soon after the offer appears, and gives
    // up after 20.
    for (int minute = 0; minute < 20 && !IsShown("FreeCash"); ++minute)
        LetPass(TimeSpan::FromMinutes(1));
    // The offer has to be there before the player leaves, or its absence over the city would prove
    // nothing.
    ASSERT_TRUE(IsShown("FreeCash"));

    Tap("NavigationButton");
    WaitForCity();
    LetPass(TimeSpan::FromSeconds(2));
    EXPECT_FALSE(IsShown("FreeCash")) << "over the city no quarter pays it";

    ASSERT_TRUE(EnterUnfinishedQuarter(*this));
    WaitForQuarter();
    WaitUntil([this] { return IsShown("FreeCash"); }, "the cash offer in the quarter");
    Tap("FreeCash");
    // Back in a quarter that earns, the popup must name an amount other than zero.
    EXPECT_NE(TextOf("AdFreeSoftCurrencyPopup/Amount"), "0");
}

// Only the ShopTest cases run once per language; those of ShopOnTheWayTest take no parameter and
// run once.
INSTANTIATE_TEST_SUITE_P(Languages, ShopTest, testing::Values(Core::Locale::en_US, Core::Locale::de_DE));

} // namespace
} // namespace Testing
