/*
 * Exercises the shop tab with its chests, gem packs and store offers, the prompts for missing
 * resources and currency, the paged product list and the badge that waits for a chest. The fixture
 * adds the bindings and the shop installer, starts the views and then loads the chest views. Tests
 * feed chests and offers in through the service interfaces, open a popup and read its rows by
 * container, position and part name. Outcomes are read from balances, from recorded messages and
 * gateway requests, or from _paid and _cancels, which the callbacks of the missing-resources popup
 * fill in.
 */
#include "content/theme/Elements.h"
#include "content/theme/Widgets.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/design/DesignIds.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/chest/ChestMessages.h"
#include "game/features/chest/ChestVO.h"
#include "game/features/chest/IChestService.h"
#include "game/features/chest/view/ChestViewFactory.h"
#include "game/features/resources/BuyMissingResourcesPopupUiData.h"
#include "game/features/shop/BuyMoreCurrencyPopupUiData.h"
#include "game/features/shop/IShopServiceHandler.h"
#include "game/features/shop/ShopInstaller.h"
#include "game/features/shop/ShopUiData.h"
#include "game/features/tracking/EventTrackingModel.h"
#include "game/features/tracking/EventTrackingService.h"
#include "game/ui/blimps/BlimpNotificationMessage.h"
#include "game/ui/dialogs/shop/LootboxShopNotificationPresenter.h"
#include "game/ui/icons/IconFactory.h"
#include "game/ui/services/InterfaceMessages.h"
#include "game/ui/widgets/ToggleView.h"
#include "schema/modules/shop.pb.h"
#include "tests/content/support/ViewTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;

using namespace Zavrinto::Content;
using Names = std::vector<std::string>;

std::string Trimmed(std::string text)
{
    // Removes every plain space, inside the text as well as at its ends, so both " 25 " and "2 5"
    // become "25". Other white space stays.
    std::erase(text, ' ');
    return text;
}

class ShopViewsTest : public ViewTest {
protected:
    void SetUp() override
    {
        Context().Bind<TemplateCatalogue>();
        Context().Bind<EventTrackingModel>();
        Context().Bind<EventTrackingService>().As<IEventTrackingService>();
        Context().Install<ShopInstaller>();
        StartViews();
        Coroutines().StartCoroutine(Get<ChestViewFactory>().Initialize());
        Settle();
    }

    const ResourceDefinition& Resource(std::string_view id) { return *Definition<ResourceDefinition>(id); }
    ResourceVO Of(std::string_view id, std::int64_t amount) { return ResourceVO::Of(Resource(id), amount); }

    /// The goods first and then the price, as the server lists them.
    ShopOffer Offer(std::string product, std::int64_t gems, std::int64_t coins)
    {
        ShopOffer offer{.ProductId = std::move(product)};
        // A price is an entry with a negative amount: Offer("special_1", 10, 150) holds +150
        // Special and -10 Premium. With zero gems the second entry is left out, which makes an
        // offer without a price.
        offer.RewardResourceVOs.push_back(Of(ResourceConstants::Special, coins));
        if (gems)
            offer.RewardResourceVOs.push_back(Of(ResourceConstants::Premium, -gems));
        return offer;
    }

    // The opening time is counted from the current time, so a negative span gives a chest that can
    // be claimed at once. Calls add up as long as the ids differ: the first test lists two chests
    // this way. The returned pointer is the same object the service was given.
    ChestPtr AddChest(std::int64_t id, TimeSpan untilOpen)
    {
        auto chest = std::make_shared<ChestVO>(ChestVO{.EntityId = id,
                                                       .ChestDefinition = &Resource("resource.chest_free"),
                                                       .ChestType = "lootbox.free",
                                                       .ChestAssetId = "lootbox.free",
                                                       .OpenableAt = Now() + untilOpen});
        chest->Content.Resources = {Of(ResourceConstants::Special, 40)};
        Get<IChestService>().HandleAvailableChestsResponse({chest});
        return chest;
    }

    void OpenShop() { Open(UiViews::LootboxShopPopup, UiLayers::TabBarViews); }

    /// The rows below a container that are shown, in order.
    std::vector<SceneObject*> Rows(std::string_view container)
    {
        std::vector<SceneObject*> rows;
        // Looks at direct children only. A hidden container gives an empty list even if its rows
        // are active themselves, since the whole chain of parents counts.
        for (SceneObject* row : Find(container).Children()) {
            if (row->IsActiveInHierarchy())
                rows.push_back(row);
        }
        return rows;
    }

    /// The first object of this name on or below `root`.
    static SceneObject* Part(const SceneObject& root, std::string_view name)
    {
        // Searches depth first: a child's whole subtree comes before its next sibling. The name of
        // root itself is not compared, and null means that nothing matched.
        for (SceneObject* child : root.Children()) {
            if (child->Name() == name)
                return child;
            if (SceneObject* found = Part(*child, name))
                return found;
        }
        return nullptr;
    }

    static std::string Label(const SceneObject& row, std::string_view part)
    {
        // Either lookup can come up empty, so each result passes through Require with a name for
        // what was sought. A part with several texts yields the first one found.
        return Require(Require(Part(row, part), "The row's part").GetComponentInChildren<Text>(), "A label")
            .PlainText();
    }

    Names Prices(std::string_view container)
    {
        Names prices;
        for (const SceneObject* row : Rows(container))
            prices.push_back(Label(*row, "Buy"));
        return prices;
    }

    /// Scrolls the tab until the store's offers are in view.
    void ScrollDown()
    {
        // Settles after the jump so that taps and snapshots that follow meet the rows at their
        // final place.
        Find("LootboxShopPopup").GetComponentInChildren<ScrollView>()->SetNormalizedPosition({0, 0});
        Settle();
    }

    // Calls front() on the visible rows, so the container must show at least one; with none the
    // behaviour is undefined.
    void TapFirst(std::string_view container) { Tap(Require(Part(*Rows(container).front(), "Buy"), "Buy")); }
    // Declaring this overload hides the base class's Tap in C++ name lookup. The using declaration
    // below brings it back, so tests can tap by name or by object.
    void Tap(SceneObject& object)
    {
        Hand().Tap(object);
        Settle();
    }
    using ViewTest::Tap;

    void OpenBuyMissing(std::vector<ResourceVO> missing)
    {
        // Clears both results first, so that each opening is judged by its own callbacks and not
        // by those of an earlier one.
        _paid.reset();
        _cancels = 0;
        Open(UiViews::BuyMissingResourcesPopup, UiLayers::Popups,
             BuyMissingResourcesPopupUiData{
                 .MissingResources = std::move(missing),
                 .OnSuccessAction = {this, [this](const ResourceVO& price) { _paid = price; }},
                 .OnCancelAction = {this, [this] { ++_cancels; }}});
    }

    // The price passed to the success callback; empty as long as that callback has not run since
    // the last opening.
    std::optional<ResourceVO> _paid;
    int _cancels = 0;
};

TEST_F(ShopViewsTest, TheTabListsChestsThenGemPacksThenTheStoreOffersByPrice)
{
    Grant(ResourceConstants::UnlockShop, 1);
    // One chest has been ready for five seconds, the other needs two hours. Its countdown reads 1h
    // 59m because some time has passed by the check and the rest is cut down to whole minutes.
    AddChest(1, TimeSpan::FromSeconds(-5));
    AddChest(2, TimeSpan::FromHours(2));
    // The offers arrive as 50, 10 and 25 gems to show that the tab sorts them by price. The group
    // "other" must not appear on it at all.
    Get<IShopServiceHandler>().UpdateShop(
        {{"special", {Offer("special_2", 50, 600), Offer("special_1", 10, 150), Offer("special_3", 25, 300)}},
         {"other", {Offer("elsewhere", 1, 1)}}});
    OpenShop();
    // The second opening checks that rows are not added twice; the exact lists of prices below
    // would show any duplicate.
    OpenShop();

    EXPECT_TRUE(IsShown("Chests/LootboxShopRow(Clone)/Claim"));
    EXPECT_EQ(TextOf("Chests/LootboxShopRow(Clone)/Name"), "Free Chest");
    EXPECT_EQ(TextOf("Chests/LootboxShopRow(Clone)/Countdown"), "1h 59m");
    EXPECT_EQ(Prices("Gems"), (Names{"$ 1.99", "$ 4.99", "$ 9.99", "$ 19.99", "$ 49.99", "$ 99.99"}));
    EXPECT_EQ(Prices("Offers"), (Names{"10", "25", "50"}));
    Snapshot("shop-tab");

    UseLanguage(Core::Locale::de_DE);
    OpenShop();
    EXPECT_EQ(TextOf("Chests/LootboxShopRow(Clone)/Claim"), "Öffnen");
    Snapshot("shop-tab-de");
}

TEST_F(ShopViewsTest, AStoreOfferShowsTheCurrencyOfItsPriceAndAGemPackItsMoneyAlone)
{
    Grant(ResourceConstants::UnlockShop, 1);
    Get<IShopServiceHandler>().UpdateShop({{"special", {Offer("special_1", 10, 150), Offer("special_free", 0, 5)}}});
    OpenShop();
    ScrollDown();
    Snapshot("shop-offers");

    // Gives null both for a row without the icon and for one whose icon is hidden, so a single
    // check covers the two ways of showing no currency.
    const auto currency = [](const SceneObject& row) -> const Image* {
        const SceneObject* icon = Part(row, "Currency");
        return icon && icon->IsActiveInHierarchy() ? icon->GetComponent<Image>() : nullptr;
    };
    const std::vector<SceneObject*> offers = Rows("Offers");
    ASSERT_EQ(offers.size(), 2u);
    // The free offer was listed second but comes first on the tab, as no price sorts before a
    // price of 10.
    EXPECT_EQ(currency(*offers[0]), nullptr) << "an offer without a price";
    ASSERT_NE(currency(*offers[1]), nullptr);
    EXPECT_EQ(currency(*offers[1])->GetSprite(),
              Get<IconFactory>().GetResourceIcon(Resource(ResourceConstants::Premium)));
    EXPECT_EQ(Label(*offers[1], "Buy"), "10");
    EXPECT_EQ(currency(*Rows("Gems").front()), nullptr);
}

TEST_F(ShopViewsTest, TheChestsHeadingShowsOnlyOverChests)
{
    AddChest(1, TimeSpan::FromHours(1));
    OpenShop();
    EXPECT_FALSE(IsShown("Chests")) << "the shop is locked, so no chest is offered";
    EXPECT_TRUE(IsShown("Gems"));
    Snapshot("shop-tab-locked");

    // The shop is unlocked while the tab stays open, so the heading and its chest have to appear
    // without another opening.
    Grant(ResourceConstants::UnlockShop, 1);
    EXPECT_TRUE(IsShown("ChestSection/Chests/LootboxShopRow(Clone)"));
}

TEST_F(ShopViewsTest, AnOfferCardShowsTheOffersFirstEntryAsTheCatalogueListsIt)
{
    ShopOffer priceFirst{.ProductId = "special_1"};
    // Puts the price before the goods, the reverse of what Offer() builds.
    priceFirst.RewardResourceVOs = {Of(ResourceConstants::Premium, -10), Of(ResourceConstants::Special, 150)};
    Get<IShopServiceHandler>().UpdateShop({{"special", {Offer("special_2", 25, 300), priceFirst}}});
    OpenShop();
    ScrollDown();

    const std::vector<SceneObject*> offers = Rows("Offers");
    ASSERT_EQ(offers.size(), 2u);
    // The price is found wherever it stands in the list, so the button reads 10 and the offer
    // sorts before the one for 25. The amount is taken from the first entry as it is, sign
    // included, which gives -10 here and 300 on the other card.
    EXPECT_EQ(Label(*offers[0], "Buy"), "10");
    EXPECT_EQ(Label(*offers[0], "Amount"), "-10");
    EXPECT_EQ(Label(*offers[1], "Amount"), "300");
}

TEST_F(ShopViewsTest, AClaimableChestUnboxesAndAWaitingOneTurnsClaimableWhenItsTimeIsUp)
{
    Grant(ResourceConstants::UnlockShop, 1);
    AddChest(1, TimeSpan::FromSeconds(3));
    OpenShop();
    EXPECT_FALSE(IsShown("Chests/LootboxShopRow(Clone)/Claim"));
    // The chest opens after 3 seconds, so 4 seconds with the tab left open carry it past that
    // time. The row has to turn claimable by itself, since the shop is not opened again.
    RunFor(4);
    const auto& started = Record<ChestMessages::ChestOpenStartedMessage>();
    Tap("Chests/LootboxShopRow(Clone)/Claim");
    EXPECT_EQ(started.size(), 1u);
    EXPECT_TRUE(IsShown("RewardUnboxingPopup"));
}

TEST_F(ShopViewsTest, AGemPackOnlySaysThanksWhileAStoreOfferIsPaidInGems)
{
    Get<IShopServiceHandler>().UpdateShop({{"special", {Offer("special_1", 10, 150)}}});
    const std::int64_t gems = Amount(ResourceConstants::Premium);
    OpenShop();

    TapFirst("Gems");
    EXPECT_EQ(TextOf("ConfirmationPopup/Message"), "Buy 20 Gems for 1.99$?");
    Tap("ConfirmationPopup/Yes");
    EXPECT_TRUE(IsShown("AlertPopup"));
    // Confirming a gem pack leads to an alert and leaves the gem balance as it was.
    EXPECT_EQ(Amount(ResourceConstants::Premium), gems);
    Tap("AlertPopup/Ok");

    // Brings the balance to exactly 9 whatever it was before, as gems + (9 - gems) = 9. That is
    // one short of the price of 10, so the offer must be refused.
    Grant(ResourceConstants::Premium, 9 - gems);
    ScrollDown();
    Snapshot("shop-tab-offers");
    TapFirst("Offers");
    EXPECT_EQ(TextOf("AlertPopup/Message"), "Not enough resources.");
    Tap("AlertPopup/Ok");

    // The tenth gem makes the balance equal to the price, the smallest amount that is enough. The
    // purchase then leaves 0 gems and adds 150 coins.
    Grant(ResourceConstants::Premium, 1);
    const std::int64_t coins = Amount(ResourceConstants::Special);
    TapFirst("Offers");
    EXPECT_EQ(TextOf("ConfirmationPopup/Message"), "Buy 150 Coins for 10 Gems?");
    Tap("ConfirmationPopup/Yes");
    EXPECT_EQ(Amount(ResourceConstants::Premium), 0);
    EXPECT_EQ(Amount(ResourceConstants::Special), coins + 150);
    EXPECT_EQ(Gateway().Requests.back().Body<PremiumOfferBuyRequest>().product_id(), "special_1");
}

TEST_F(ShopViewsTest, MissingResourcesAreSoldForTheirGemPriceOnlyWhenEveryOneHasAPrice)
{
    // Sets the balance to 30 gems, which lies between the 25 and the 40 asked for below.
    Grant(ResourceConstants::Premium, 30 - Amount(ResourceConstants::Premium));
    const auto& shopOpenings = Record<InterfaceMessages::OpenLootboxShopMessage>();

    // Two entries of the same resource are added up: 10 + 15 City cost 25 gems, one gem for each.
    OpenBuyMissing({Of(ResourceConstants::City, 10), Of(ResourceConstants::City, 15)});
    EXPECT_EQ(Trimmed(TextOf("BuyMissing")), "25");
    Snapshot("buy-missing");
    Tap("BuyMissing");
    EXPECT_FALSE(IsShown("BuyMissingResourcesPopup"));
    ASSERT_TRUE(_paid);
    EXPECT_EQ(_paid->DefinitionId, ResourceConstants::Premium);
    // The popup takes nothing itself. It hands the price over as a negative amount for the caller
    // to apply, and the balance stays at 30.
    EXPECT_EQ(_paid->Amount, -25);
    EXPECT_EQ(Amount(ResourceConstants::Premium), 30) << "the caller pays";

    // 40 gems are more than the 30 held, so the tap asks for the shop and leaves the popup open
    // with nothing reported as paid. Going back from there counts as one cancel.
    OpenBuyMissing({Of(ResourceConstants::City, 40)});
    Tap("BuyMissing");
    EXPECT_EQ(shopOpenings.size(), 1u);
    EXPECT_TRUE(IsShown("BuyMissingResourcesPopup"));
    EXPECT_FALSE(_paid);
    PressBack();
    EXPECT_EQ(_cancels, 1);

    // Cash has no gem price: nothing is sold, and nothing reported as bought.
    for (const auto& missing : {std::vector{Of(ResourceConstants::SoftCurrency, 5)},
                                std::vector{Of(ResourceConstants::City, 1), Of(ResourceConstants::SoftCurrency, 5)}}) {
        // The second list pairs City, which has a price, with Cash, which has none. One entry
        // without a price is enough to make the whole list unsaleable.
        OpenBuyMissing(missing);
        EXPECT_EQ(TextOf("BuyMissing"), "Not for sale");
        Hand().Tap(Find("BuyMissing"));
        RunFor(1);
        EXPECT_FALSE(_paid);
        EXPECT_TRUE(IsShown("BuyMissingResourcesPopup"));
        // Closed at the end of each round, so the next one starts without this popup on screen.
        Tap("BuyMissingResourcesPopup/CloseButton");
    }

    // Gems alone are bought in the shop, not reported as bought for nothing.
    OpenBuyMissing({Of(ResourceConstants::Premium, 50)});
    // The label shows the 50 gems as they are, and the tap leads to the shop for the second time
    // in this test; the first was for the 40 City.
    EXPECT_EQ(Trimmed(TextOf("BuyMissing")), "50");
    Tap("BuyMissing");
    EXPECT_FALSE(_paid);
    EXPECT_EQ(shopOpenings.size(), 2u);

    UseLanguage(Core::Locale::de_DE);
    OpenBuyMissing({Of(ResourceConstants::City, 10), Of(ResourceConstants::SoftCurrency, 5)});
    Snapshot("buy-missing-de");
}

TEST_F(ShopViewsTest, TheCurrencyPromptSendsThePlayerToTheShop)
{
    const auto& shopOpenings = Record<InterfaceMessages::OpenLootboxShopMessage>();
    Open(UiViews::BuyMoreCurrencyPopup, UiLayers::Popups,
         BuyMoreCurrencyPopupUiData{.MissingCurrency = Of(ResourceConstants::Premium, 120)});
    EXPECT_EQ(TextOf("BuyMoreCurrencyPopup/Title"), "Not enough Gems");
    EXPECT_EQ(TextOf("BuyMoreCurrencyPopup/Amount"), "120");
    Snapshot("buy-more-currency");
    Tap("OpenStore");
    EXPECT_FALSE(IsShown("BuyMoreCurrencyPopup"));
    EXPECT_EQ(shopOpenings.size(), 1u);

    // City is not a currency this prompt supports. It logs an error but opens all the same and
    // shows the amount.
    Open(UiViews::BuyMoreCurrencyPopup, UiLayers::Popups,
         BuyMoreCurrencyPopupUiData{.MissingCurrency = Of(ResourceConstants::City, 3)});
    EXPECT_TRUE(TakeError("should be opened with a supported currency"));
    EXPECT_EQ(TextOf("BuyMoreCurrencyPopup/Amount"), "3");

    UseLanguage(Core::Locale::de_DE);
    Open(UiViews::BuyMoreCurrencyPopup, UiLayers::Popups,
         BuyMoreCurrencyPopupUiData{.MissingCurrency = Of(ResourceConstants::Special, 40)});
    Snapshot("buy-more-currency-de");
}

TEST_F(ShopViewsTest, TheStoreListShowsItsPageAndAProductWithoutStoreDataBuysNothing)
{
    ShopOffer loaded = Offer("gems_small", 0, 5);
    loaded.PaymentProduct = Core::PaymentProduct{.LocalizedTitle = "Handful of Gems", .LocalizedPrice = "€ 0,99"};
    // Only "gems_small" carries store data. It is listed twice, which shows that the page keeps
    // duplicates and the given order.
    Get<IShopServiceHandler>().UpdateShop({{"premium", {loaded, Offer("gems_big", 0, 50), loaded}}});
    const auto& blimps = Record<BlimpNotificationMessage>();

    Open(UiViews::ShopPopup, UiLayers::Popups, ShopUiData{.ShopPage = "premium"});
    const std::vector<SceneObject*> products = Rows("Products");
    ASSERT_EQ(products.size(), 3u);
    EXPECT_EQ(Label(*products[0], "Name"), "Handful of Gems");
    EXPECT_EQ(Label(*products[0], "Buy"), "€ 0,99");
    EXPECT_EQ(Label(*products[1], "Name"), "gems_big");
    EXPECT_EQ(Label(*products[1], "Buy"), "???");
    Snapshot("store-products");
    // The button still reacts without store data, but the answer is a single notice that the
    // product is not loaded.
    Tap(*Part(*products[1], "Buy"));
    ASSERT_EQ(blimps.size(), 1u);
    EXPECT_EQ(blimps[0].BlimpNotificationText, "PaymentProduct not loaded");
    Tap("Done");
    EXPECT_FALSE(IsShown("ShopPopup"));
}

TEST_F(ShopViewsTest, TheTabBadgeWaitsInRealTimeForTheNextChest)
{
    Grant(ResourceConstants::UnlockShop, 1);
    AddChest(1, TimeSpan::FromSeconds(90));
    // Filled in by Into when the widget is built, so it can be used only after Show.
    Handle<LootboxShopNotificationPresenter> badge;
    Show(Widget<LootboxShopNotificationPresenter>([](LootboxShopNotificationPresenter& view) {
             return EitherOr(Icon(96).Into(view.notificationIcon), Node()).Into(view.notificationToggle);
         }).Into(badge));
    EXPECT_FALSE(badge->notificationToggle->IsToggled());
    // At four times the speed, 60 real seconds are 240 game seconds, well past the 90 the chest
    // needs. The badge must stay off, which shows that it does not follow game time.
    Time::SetTimeScale(4);
    RunFor(60);
    EXPECT_FALSE(badge->notificationToggle->IsToggled());
    Time::SetTimeScale(1);
    // 60 + 31 makes 91 real seconds, just past the chest's 90, so the badge must now be on.
    RunFor(31);
    EXPECT_TRUE(badge->notificationToggle->IsToggled());
}

} // namespace
} // namespace Testing
