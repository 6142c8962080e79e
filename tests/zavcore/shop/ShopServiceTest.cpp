/*
 * Runs the shop against two kinds of store and compares the order of its callbacks with an
 * expected text. The fixture is itself the callback receiver: nearly every callback appends a word
 * to one string, which a test takes and empties after each step. The mock wrapper answers inside
 * the call, so a whole opening or purchase is over when the call returns. The Android wrapper goes
 * through the native bridge and answers in a later frame, so those tests have to step frames or
 * send the native message themselves.
 */
#include "zavcore/shop/ShopService.h"
#include "engine/device/NativeBridge.h"
#include "engine/device/PaymentStandIn.h"
#include "engine/scene/SceneObject.h"
#include "tests/zavcore/support/CoreTest.h"
#include "zavcore/modularity/ModularityUtils.h"
#include "zavcore/payment/NativeWrapperAndroid.h"
#include "zavcore/payment/NativeWrapperMock.h"
#include "zavcore/payment/PaymentExposedAPI.h"
#include "zavcore/payment/PaymentService.h"
#include "zavcore/shop/ShopHelpers.h"

namespace Testing {

namespace {

using namespace Engine;
using namespace Zavrinto::Core;
using Payment::NativeWrapperAndroid;
using Payment::NativeWrapperMock;
using Ids = std::vector<std::string>;

const PaymentConfiguration Configuration{.GameName = "game", .Market = "us", .WorldId = "us1"};
const BuyData Gems{.Product = PaymentProduct{"gems"}, .Signature = "signed", .FeatureMainType = "premium"};

class ShopServiceTest : public CoreTest, public IShopCallbacks {
protected:
    template <class Wrapper>
    void Start(const PaymentConfiguration& configuration = Configuration)
    {
        // The service gets the listener object because native answers are messages addressed to
        // it; the tests below send theirs to the same object.
        shop.emplace(std::make_shared<PaymentService>(listener, std::make_unique<Wrapper>()));
        shop->Init(this, {"gems", "cards"}, configuration);
    }

    /// Opens the shop over the native class, which answers a frame later.
    void OpenOverTheBridge()
    {
        Start<NativeWrapperAndroid>();
        // Called before the product request from Init has been answered, so the shop can open only
        // if it remembers this early call and repeats it later.
        shop->OpenShop(Ids{"cards"});
        ASSERT_TRUE(RunUntil([&] { return shop->CurrentState() == ShopStates::Open; }));
    }

    static PaymentStandIn& Store() { return NativeBridge::Instance().StandIn<PaymentStandIn>(); }
    std::string TakeEvents() { return std::exchange(events, {}); }

    void OnProductsFetched(const std::vector<PaymentProduct>&) override { events += "products "; }
    void OnShopOpened() override { events += "opened "; }
    void ShowPaymentWaitingScreen() override { events += "wait "; }
    void HidePaymentWaitingScreen() override { events += "go "; }
    void ShowPendingPurchaseDialog(const PaymentPurchase&, Callback<> resolvePurchase) override
    {
        events += "ask ";
        // Kept for Resolve, so that a test decides when the player answers the dialog.
        resolve = resolvePurchase;
    }
    // Leaves no word, so the expected texts say nothing about this callback.
    void OnPendingPurchasesResolved() override {}
    void OnPaymentLibraryError(const PaymentError&) override { events += "library-error "; }
    void OnPurchaseSuccessfullyCompleted(const PaymentPurchase&) override { events += "bought "; }
    void OnPurchaseCancelled(const PaymentPurchase&) override { events += "cancelled "; }
    void OnPurchaseError(const PaymentError&, const PaymentPurchase* purchase) override
    {
        // A purchase turned down before it reaches the store has no purchase object, which
        // separates "refused" from "failed:" with its signature.
        events += purchase ? "failed:" + purchase->Signature + " " : "refused ";
    }
    void OnShopOpenSessionTrackingIdCreated(const std::string&) override { events += "tracked "; }

    // Calls a copy, because resolving one purchase can show the dialog for the next, and that
    // assigns resolve while the call is still running.
    void Resolve() { Callback<>{resolve}(); }

    SceneObject& listener = ModularityUtils::CreateModularityChild("Payment");
    std::optional<ShopService> shop;
    std::string events;
    Callback<> resolve;
};

TEST_F(ShopServiceTest, OpensAndBuysWhenTheStoreAnswersInsideEachCall)
{
    Start<NativeWrapperMock>();
    EXPECT_EQ(shop->CachedProducts().at(1).LocalizedPrice, "$2.99");
    shop->OpenShop(std::nullopt);
    // The first word stems from Init inside Start, since nothing was taken in between.
    EXPECT_EQ(TakeEvents(), "products wait tracked opened go ");

    // False does not mean failure here: the mock has finished the purchase before Buy returns.
    // Over the bridge the same call gives true.
    EXPECT_FALSE(shop->Buy(Gems));
    EXPECT_EQ(TakeEvents(), "wait bought go ");
    EXPECT_EQ(shop->CurrentState(), ShopStates::Open);
}

TEST_F(ShopServiceTest, SettlesEveryPendingPurchaseSilentlyAtStartAndByAskingWhenOpening)
{
    NativeWrapperMock::SetMockingValues(2);
    Start<NativeWrapperMock>();
    EXPECT_EQ(TakeEvents(), "products bought bought ");

    NativeWrapperMock::SetMockingValues(2);
    shop->OpenShop(std::nullopt);
    // The dialogs come one at a time: the second "ask" follows the first answer, and the shop
    // opens after the last one.
    EXPECT_EQ(TakeEvents(), "wait ask ");
    Resolve();
    EXPECT_EQ(TakeEvents(), "bought ask ");
    Resolve();
    EXPECT_EQ(TakeEvents(), "bought tracked opened go ");
}

TEST_F(ShopServiceTest, AnOpeningThatComesTooEarlyOrTwiceIsReplayed)
{
    OpenOverTheBridge();
    EXPECT_EQ(ShopHelpers::ConvertPaymentProductsIntoProductIds(shop->CachedProducts()), Ids{"cards"});
    TakeEvents();

    shop->OpenShop(std::nullopt);
    // The opening above hit a shop that was already open and was answered with an error. It is
    // kept, and closing lets it run, which gives the rest of the text from "wait" on.
    shop->CloseShop();
    Step(3);
    EXPECT_EQ(TakeEvents(), "library-error wait products tracked opened go ");
}

TEST_F(ShopServiceTest, RefusesBadPurchasesAndBadConfigurations)
{
    Start<NativeWrapperMock>({});
    EXPECT_EQ(TakeEvents(), "library-error library-error ");
    EXPECT_EQ(shop->CurrentState(), ShopStates::Uninitialized);
    EXPECT_FALSE(shop->Buy(Gems));
    EXPECT_EQ(TakeEvents(), "library-error refused ");

    shop->Init(this, {"gems"}, Configuration);
    shop->OpenShop(std::nullopt);
    TakeEvents();
    // Each case differs from Gems in one field. The last one shows that the feature type is
    // compared with regard to case.
    const std::pair<BuyData, const char*> cases[] = {
        {{std::nullopt, "signed", "premium"}, "product is null"},
        {{Gems.Product, "", "premium"}, "no signature"},
        {{Gems.Product, "signed", "Premium"}, "feature main type"},
    };
    for (const auto& [buyData, complaint] : cases) {
        shop->Buy(buyData);
        EXPECT_EQ(TakeEvents(), "refused ");
        EXPECT_TRUE(TakeError(complaint));
    }
}

TEST_F(ShopServiceTest, EveryEndOfAPurchaseReopensTheShopAndOnlyItsOwnReplacesAProduct)
{
    OpenOverTheBridge();
    TakeEvents();
    EXPECT_TRUE(shop->Buy(Gems));
    Step(2);
    EXPECT_EQ(TakeEvents(), "wait bought go ");

    std::size_t argumentCount = 0;
    // Replaces the native purchase with one that never answers, so the test ends each purchase
    // itself.
    Store().Define("purchase", [&](const NativeArgs& args) { argumentCount = args.Values.size(); });
    shop->Buy("old", Gems);
    EXPECT_EQ(argumentCount, 2u);
    NativeBridge::SendMessageNow(listener, PaymentExposedAPI::OnPurchaseFailed, R"({"Purchase":{"Signature":"s"}})");
    EXPECT_EQ(TakeEvents(), "wait failed:s go ");

    // This purchase is refused, and its "old" must not stick to the next one: the plain Buy below
    // passes 1 argument, not 2.
    shop->Buy("old", {});
    EXPECT_TRUE(TakeError("product is null"));
    shop->Buy(Gems);
    EXPECT_EQ(argumentCount, 1u);
    NativeBridge::SendMessageNow(listener, PaymentExposedAPI::OnPurchaseCancelled, "{}");
    EXPECT_EQ(TakeEvents(), "refused wait cancelled go ");
}

TEST_F(ShopServiceTest, AFailedProductRequestLeavesTheShopReadyAndTheScreenFree)
{
    Store().Define("requestProducts", [&](const NativeArgs&) {
        NativeBridge::Instance().SendMessage(listener.Path(), std::string(PaymentExposedAPI::OnProductRequestFailed),
                                             "{}");
    });
    Start<NativeWrapperAndroid>();
    shop->OpenShop(Ids{"gems"});
    Step(10);

    // The closing "go" matters most: without it a failed request would leave the waiting screen
    // up.
    EXPECT_EQ(TakeEvents(), "library-error wait library-error go ");
    EXPECT_EQ(shop->CurrentState(), ShopStates::ReadyToBeOpened);
}

TEST(PaymentPurchaseTest, TheTextForTheLogHasNoTokens)
{
    const PaymentPurchase purchase{.Session = {.Token = "secret"}, .ProviderReceipt = {"order-1", "secret"}};
    EXPECT_NE(purchase.ToJsonWithoutTokens().find("order-1"), std::string::npos);
    EXPECT_EQ(purchase.ToJsonWithoutTokens().find("secret"), std::string::npos);
}

} // namespace

} // namespace Testing
