/*
 * Covers the shop from the pages sent by the server to a finished purchase. Pages go in through
 * the handler's UpdateShop and come out through the data provider, while opening and buying show
 * up as messages, popups, requests and changed balances. The fixture installs the shop with its
 * event tracking, and each test starts the economy itself, so it can still add bindings before
 * that.
 */
#include "game/design/DesignIds.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/shop/BuyPremiumOfferAction.h"
#include "game/features/shop/IShopDataProvider.h"
#include "game/features/shop/ShopInstaller.h"
#include "game/features/shop/ShopServiceHandler.h"
#include "game/features/shop/ShopUiData.h"
#include "game/features/tracking/EventTrackingModel.h"
#include "game/features/tracking/EventTrackingService.h"
#include "game/ui/alerts/AlertPopupUiData.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/services/InterfaceMessages.h"
#include "schema/modules/shop.pb.h"
#include "tests/game/support/FrameworkTest.h"
#include "zavcore/modularity/ModularityService.h"
#include "zavcore/shop/ShopModule.h"

namespace Testing {

namespace {

using namespace Zavrinto::Game;

class ShopTest : public FrameworkTest {
protected:
    ShopTest()
    {
        Context().Bind<EventTrackingModel>();
        Context().Bind<EventTrackingService>().As<IEventTrackingService>();
        Context().Install<ShopInstaller>();
    }

    const ResourceDefinition& Resource(std::string_view id) { return *Definition<ResourceDefinition>(id); }
    IShopServiceHandler& Handler() { return Get<IShopServiceHandler>(); }
};

TEST_F(ShopTest, IsEmptyUntilTheServersPagesArriveAndOpensOnlyForItsCurrencies)
{
    StartEconomy();
    EXPECT_TRUE(DPL::ShopDataProvider().GetAvailableShopOffersByPage("special").empty());
    // Product b is on both pages. The identifiers follow the order of pages and offers and keep
    // the repetition, giving b, a, b.
    Handler().UpdateShop({{"special", {{.ProductId = "b"}, {.ProductId = "a"}}}, {"premium", {{.ProductId = "b"}}}});
    EXPECT_EQ(DPL::ShopDataProvider().GetAllProductIdentifiers(), (std::vector<std::string>{"b", "a", "b"}));

    // Recording has to begin before the calls. Of the two currencies only Premium opens a shop; XP
    // has none and just logs an error.
    const auto& openings = Record<InterfaceMessages::OpenLootboxShopMessage>();
    Handler().OpenShop(Resource(ResourceConstants::Premium));
    Handler().OpenShop(Resource("resource.XP"));
    EXPECT_EQ(openings.size(), 1u);
    EXPECT_TRUE(TakeError("unknown currency shop: resource.XP"));
}

TEST_F(ShopTest, AnOfferNeedsItsPriceButNotItsReward)
{
    StartEconomy();
    // A negative change is the price and a positive one the reward. The price has to be covered by
    // the balance, but nothing of the reward need be owned beforehand.
    const BuyPremiumOfferActionParams offer{
        .ResourceChanges = {.Resources = {ResourceVO::Of(Resource(ResourceConstants::Premium), -100),
                                          ResourceVO::Of(Resource(ResourceConstants::Special), 5000)}},
        .ProductId = "special_1",
    };
    const std::int64_t special = Amount(ResourceConstants::Special);
    // Granting 99 minus the current balance brings it to exactly 99 whatever the economy starts
    // with, one short of the price of 100.
    Grant(ResourceConstants::Premium, 99 - Amount(ResourceConstants::Premium));
    EXPECT_FALSE(Actions().BuyPremiumOfferAction->CanExecute(offer));

    // One more makes 100, so the offer just passes. An empty result means success, and the price
    // takes the balance down to 0.
    Grant(ResourceConstants::Premium, 1);
    EXPECT_EQ(Actions().BuyPremiumOfferAction->Execute(offer), "");
    EXPECT_EQ(Amount(ResourceConstants::Premium), 0);
    EXPECT_EQ(Amount(ResourceConstants::Special), special + 5000);
    EXPECT_EQ(Gateway().Requests.back().Body<PremiumOfferBuyRequest>().product_id(), "special_1");
}

TEST_F(ShopTest, TheStoreBackedHandlerOpensItsPageAndBuysThroughTheStore)
{
    // These bindings go in before StartEconomy, and Handler() then works with the store's shop
    // service taken from the module.
    Context().Install<ModularityInstaller>();
    Context().BindShared(Core::ModularityService::Instance()->Get<Core::ShopModule>().ShopService());
    Context().Bind<ShopServiceHandler>().As<IShopServiceHandler>();
    StartEconomy();
    Get<PlainApplication>().IsProduction = true;
    Get<LoggedInPortal>().Session->GameId = "game";
    Get<LoggedInPortal>().Session->MarketId = "us";

    Handler().UpdateShop({{"premium", {{.FeatureMainType = "premium", .ProductId = "gems", .Signature = "signed"}}}});
    Handler().OpenShop(Resource(ResourceConstants::Premium));
    // The popup does not open within the call, so the test runs on until it appears before reading
    // its data.
    ASSERT_TRUE(RunUntil([&] { return !Ui().Openings(UiViews::ShopPopup).empty(); }));
    EXPECT_EQ(Ui().Openings(UiViews::ShopPopup)[0].As<ShopUiData>()->ShopPage, "premium");

    Handler().Buy(DPL::ShopDataProvider().GetAvailableShopOffersByPage("premium").at(0));
    // The purchase is answered over the next steps. Exactly one alert must report it.
    Step(2);
    const auto alerts = Ui().Openings(UiViews::AlertPopup);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].As<AlertPopupUiData>()->HeadlineText, "Purchase completed");
}

} // namespace

} // namespace Testing
