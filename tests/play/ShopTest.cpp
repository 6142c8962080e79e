#include "game/design/DesignIds.h"
#include "game/features/chest/IChestDataProvider.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/shell/DPL.h"
#include "tests/play/support/GrownTown.h"
#include "tests/play/support/PlayTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;

class ShopTest : public PlayTest, public testing::WithParamInterface<Core::Locale> {
protected:
    void Look(std::string_view view)
    {
        Screenshot(fmt::format("{}-{}", view, GetParam() == Core::Locale::de_DE ? "de" : "en"));
    }
    static std::int64_t Amount(const char* id) { return DPL::ResourceDataProvider().GetResourceAmount(id); }

    void Give(const char* id, std::int64_t amount)
    {
        Cheat("resource", {{"definition-id", id}, {"amount", std::to_string(amount)}});
    }

    void WatchVideo()
    {
        WaitFor("AdPlaceholder");
        WaitUntil([this] { return !IsShown("AdPlaceholder"); }, "the video to end", 60);
    }
};

TEST_P(ShopTest, AChestIsWaitedForAndOpenedAndOffersAreBought)
{
    Options.Language = GetParam();
    Options.Dev = true;
    Start();
    Give(ResourceConstants::UnlockShop, 1);
    Give("resource.chest_free", 1);
    Give(ResourceConstants::Premium, 100);
    Restart();

    Tap("ShopTab");
    WaitFor("LootboxShopRow(Clone)/Countdown");
    EXPECT_FALSE(IsShown("LootboxShopRow(Clone)/Claim"));
    Look("shop-waiting");
    LetPass(TimeSpan::FromHours(1));

    const std::int64_t coins = Amount(ResourceConstants::Special);
    Tap("LootboxShopRow(Clone)/Claim");
    WaitFor("Lootbox/Hint");
    Tap("Skip");
    Tap("ClickArea");
    WaitUntil([&] { return Amount(ResourceConstants::Special) != coins; }, "the chest's coins");
    EXPECT_EQ(Amount(ResourceConstants::Special), coins + 40);
    WaitFor("LootboxShopRow(Clone)/Countdown");
    Look("shop-next-chest");

    const std::int64_t gems = Amount(ResourceConstants::Premium);
    Tap("Gems/PremiumOffer(Clone)/Buy");
    Look("buy-gems");
    Tap("ConfirmationPopup/Yes");
    WaitFor("AlertPopup");
    Tap("AlertPopup/Ok");
    EXPECT_EQ(Amount(ResourceConstants::Premium), gems) << "the gem packs are never charged";

    Tap("Offers/Offer(Clone)/Buy");
    Tap("ConfirmationPopup/Yes");
    EXPECT_EQ(Amount(ResourceConstants::Premium), gems - 15);
    EXPECT_EQ(Amount(ResourceConstants::Special), coins + 40 + 150);

    Restart();
    EXPECT_EQ(Amount(ResourceConstants::Premium), gems - 15);
    EXPECT_EQ(Amount(ResourceConstants::Special), coins + 40 + 150);
    EXPECT_EQ(DPL::ChestDataProvider().GetChests().size(), 1u);
}

TEST_P(ShopTest, EachAdPaysAndTheBoostRunsOut)
{
    Options.Language = GetParam();
    Options.Dev = true;
    GrowTown(*this, 1, LastQuarter::UnderConstruction);
    LetPass(TimeSpan::FromMinutes(16));

    const std::int64_t coins = Amount(ResourceConstants::Special);
    Tap("FreeCoins");
    Look("ad-coins");
    Tap("AdFreeSpecialCurrencyPopup/Watch");
    WatchVideo();
    WaitUntil([&] { return Amount(ResourceConstants::Special) == coins + 25; }, "the coins of the video");
    EXPECT_FALSE(IsShown("FreeCoins"));

    Tap("FreeCash");
    Look("ad-cash");
    Tap("AdFreeSoftCurrencyPopup/Watch");
    WatchVideo();
    EXPECT_FALSE(IsShown("FreeCash"));

    Tap("AdsTab");
    Look("boost-offer");
    Tap("AdCampaignPopup/Watch");
    WatchVideo();
    WaitFor("AdCampaignPopup/AddTime");
    Look("boost-running");
    LetPass(TimeSpan::FromMinutes(31));
    WaitFor("AdCampaignPopup/Watch");
    Look("boost-ended");
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopTest, testing::Values(Core::Locale::en_US, Core::Locale::de_DE));

} // namespace
} // namespace Testing
