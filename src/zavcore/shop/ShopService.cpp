/*
 * Builds the shop's state table and the actions that run on it. Init starts a chain of connecting,
 * fetching products and settling pending purchases, where entry actions send the requests and the
 * store's answers trigger the next step, until the shop rests in ReadyToBeOpened. OpenShop repeats
 * the requests it needs behind a waiting screen and ends in Open, from where Buy leads to
 * Purchasing and back. Arguments travel to the actions through members, so a public call must fill
 * these before it fires its trigger.
 */
#include "zavcore/shop/ShopService.h"

#include "zavcore/logger/CoreLogger.h"

#include <utility>

namespace Zavrinto::Core {

namespace {

using State = ShopStates;
using Trigger = ShopTriggers;

PaymentError UnknownError(std::string message)
{
    return {PaymentErrorCode::PaymentUnknownError, std::move(message)};
}

/// Null when there is nothing wrong.
const char* FindFault(const BuyData& buyData)
{
    if (!buyData.Product)
        return "product is null, Aborting purchase attempt";
    if (buyData.Signature.empty())
        return "no signature provided for purchase attempt";
    const std::string& type = buyData.FeatureMainType;
    // The match is exact: "bundle" passes, while "Bundle" or an empty text is refused.
    if (type != "premium" && type != "bundle" && type != "package")
        return "feature main type null, empty or wrong value (only premium, bundle or package allowed)";
    return nullptr;
}

// Needs a product, since it dereferences the optional. Buy calls it only after FindFault has found
// one.
PaymentPurchase ToPurchase(const BuyData& buyData)
{
    return {
        .Product = *buyData.Product,
        .DeveloperPayload = buyData.DeveloperPayload,
        .CRMTrackingId = buyData.CrmTrackingId,
        .Locale = buyData.Locale,
        .Signature = buyData.Signature,
        .OneTimeBonusApplicable = buyData.OneTimeBonusApplicable,
        .MarketBonusPercental = buyData.MarketBonusPercental,
        .MarketBonusAbsolute = buyData.MarketBonusAbsolute,
        .FeatureMainType = buyData.FeatureMainType,
        .FeatureSubType = buyData.FeatureSubType,
    };
}

} // namespace

ShopService::ShopService(std::shared_ptr<IPaymentService> payment) : _payment(std::move(payment))
{
    _payment->SetGameCallback(&_handler);
    _machine.OnStateTransitionNotPossible.Add(this, &ShopService::OnTriggerRefused);
    AddConnectingStates();
    AddOpeningStates();
    AddOpenStates();
    // Comes after all states are added. Uninitialized has no entry action, so nothing is requested
    // before Init.
    _machine.Finalize(State::Uninitialized);
}

void ShopService::AddConnectingStates()
{
    _machine.AddState(State::Uninitialized).AddTransition(State::Connecting, Trigger::Connect);
    _machine.AddState(State::Connecting)
        .OnEntryAction({this, [this] { _payment->Connect(_configuration); }})
        .AddTransition(State::RequestingProducts, Trigger::OnConnectSuccess)
        .AddTransition(State::Uninitialized, Trigger::OnConnectFailed);
    _machine.AddState(State::Connected)
        .AddTransition(State::RequestingProducts, Trigger::RequestProductsFromProductListUpdate);

    // A failed request is not the end: opening the shop asks again.
    _machine.AddState(State::RequestingProducts)
        .OnEntryAction({this, &ShopService::RequestProducts})
        .AddTransition(State::RequestingPendingPurchases, Trigger::OnProductRequestSuccess)
        .AddTransition(State::ReadyToBeOpened, Trigger::OnProductRequestFailed);
    // A failed check also ends in ready, because every opening asks for pending purchases again.
    _machine.AddState(State::RequestingPendingPurchases)
        .OnEntryAction({this, &ShopService::RequestPendingPurchases})
        .AddTransition(State::ProcessingPendingPurchases, Trigger::PendingPurchasesFound)
        .AddTransition(State::ReadyToBeOpened, Trigger::NoPendingPurchasesFoundOrRemaining)
        .AddTransition(State::ReadyToBeOpened, Trigger::OnRequestPendingPurchaseFailed);
    // Here the store continues without a question to the game. Finding more purchases leads back
    // into this same state, so that the entry action can take up the rest.
    _machine.AddState(State::ProcessingPendingPurchases)
        .OnEntryAction({this, &ShopService::ContinuePendingPurchases})
        .AddTransition(State::ProcessingPendingPurchases, Trigger::PendingPurchasesFound)
        .AddTransition(State::ReadyToBeOpened, Trigger::NoPendingPurchasesFoundOrRemaining);
}

void ShopService::AddOpeningStates()
{
    // These hang on transitions, not on states, because the states have other ways in. Open is
    // entered again after each purchase, when the opening must not be announced anew, and
    // ReadyToBeOpened is also reached while connecting, when no waiting screen was shown.
    const ShopMachine::Action start{this, &ShopService::BeginWaiting};
    const ShopMachine::Action open{this, &ShopService::AnnounceOpening};
    const ShopMachine::Action giveUp{this, &ShopService::EndWaiting};

    _machine.AddState(State::ReadyToBeOpened)
        .OnEntryAction({this, &ShopService::ReplayOpenAttempt})
        .AddTransition(State::RequestProductsBeforeOpeningShop, Trigger::OpenShopWithNewProductSet, start)
        .AddTransition(State::RequestPendingPurchasesBeforeOpeningShop, Trigger::OpenShopWithoutNewProductSet, start)
        .AddTransition(State::RequestingProducts, Trigger::RequestProductsFromProductListUpdate);
    _machine.AddState(State::RequestProductsBeforeOpeningShop)
        .OnEntryAction({this, &ShopService::RequestProducts})
        .AddTransition(State::RequestPendingPurchasesBeforeOpeningShop, Trigger::OnProductRequestSuccess)
        .AddTransition(State::ReadyToBeOpened, Trigger::OnProductRequestFailed, giveUp);
    _machine.AddState(State::RequestPendingPurchasesBeforeOpeningShop)
        .OnEntryAction({this, &ShopService::RequestPendingPurchases})
        .AddTransition(State::ProcessPendingPurchasesBeforeOpeningShop, Trigger::PendingPurchasesFound)
        .AddTransition(State::Open, Trigger::NoPendingPurchasesFoundOrRemaining, open)
        .AddTransition(State::ReadyToBeOpened, Trigger::OnRequestPendingPurchaseFailed, giveUp);
    // Unlike ProcessingPendingPurchases, this state asks the game first, and a failed or cancelled
    // purchase abandons the opening.
    _machine.AddState(State::ProcessPendingPurchasesBeforeOpeningShop)
        .OnEntryAction({this, &ShopService::AskAboutPendingPurchase})
        .AddTransition(State::ProcessPendingPurchasesBeforeOpeningShop, Trigger::PendingPurchasesFound)
        .AddTransition(State::Open, Trigger::NoPendingPurchasesFoundOrRemaining, open)
        .AddTransition(State::ReadyToBeOpened, Trigger::OnPurchaseFailed, giveUp)
        .AddTransition(State::ReadyToBeOpened, Trigger::OnPurchaseCancelled, giveUp);
}

void ShopService::AddOpenStates()
{
    // Both ways into Open, from an opening and from a purchase, have shown the waiting screen, so
    // hiding it belongs to the entry.
    _machine.AddState(State::Open)
        .OnEntryAction({this, &ShopService::EndWaiting})
        .AddTransition(State::ReadyToBeOpened, Trigger::CloseShop)
        .AddTransition(State::Purchasing, Trigger::DoPurchase);
    // The exit action clears the purchase however it ended; otherwise CheckPurchase would refuse
    // the next one.
    _machine.AddState(State::Purchasing)
        .OnEntryAction({this, &ShopService::StartPurchase})
        .OnExitAction({this, [this] { _currentPurchase.reset(); }})
        .AddTransition(State::Open, Trigger::OnPurchaseCancelled)
        .AddTransition(State::Open, Trigger::OnPurchaseFinished)
        .AddTransition(State::Open, Trigger::OnPurchaseFailed);
}

void ShopService::SetPaymentConfiguration(Core::PaymentConfiguration config)
{
    _configuration = std::move(config);
    _payment->SetConfiguration(_configuration);
}

void ShopService::Init(Engine::Handle<IShopCallbacks> callbacks, ProductIdList productIds,
                       Core::PaymentConfiguration config)
{
    SetCallbacks(std::move(callbacks));
    _productIds = std::move(productIds);
    // Not sent to the store here: the entry action of Connecting passes it to Connect.
    _configuration = std::move(config);
    _machine.ExecuteTrigger(Trigger::Connect);
}

void ShopService::UpdateAvailableProductIdList(ProductIdList productIds)
{
    // Kept even when the current state refuses the trigger. In Open, for example, no request
    // starts, and the next one uses the new list.
    _productIds = std::move(productIds);
    _machine.ExecuteTrigger(Trigger::RequestProductsFromProductListUpdate);
}

void ShopService::OpenShop(std::optional<ProductIdList> productIds)
{
    if (!productIds) {
        _machine.ExecuteTrigger(Trigger::OpenShopWithoutNewProductSet);
        return;
    }
    // Stored before the trigger, and useful even if that is refused. With "a" and "b" passed while
    // Connecting, the attempt is noted, and on reaching ReadyToBeOpened the shop opens with these
    // two ids.
    _productIds = std::move(*productIds);
    _machine.ExecuteTrigger(Trigger::OpenShopWithNewProductSet);
}

std::optional<PaymentPurchase> ShopService::Buy(const BuyData& buyData)
{
    // The empty text means that nothing is replaced; StartPurchase tests for it.
    return Buy({}, buyData);
}

std::optional<PaymentPurchase> ShopService::Buy(std::string productToReplace, const BuyData& buyData)
{
    if (!CheckPurchase(buyData)) {
        // Outside Open the game gets two calls, OnPaymentLibraryError from CheckPurchase and then
        // this one. For faulty data it gets only this one, and the exact fault goes to the log.
        _handler.Tell(&IShopCallbacks::OnPurchaseError,
                      UnknownError("the validation of purchase parameters has been failed."), nullptr);
        return std::nullopt;
    }
    _productToReplace = std::move(productToReplace);
    // Must be set before the trigger, whose entry action throws on an empty purchase.
    _currentPurchase = ToPurchase(buyData);
    _machine.ExecuteTrigger(Trigger::DoPurchase);
    // Already cleared by the exit action of Purchasing if the store ended the purchase inside the
    // trigger.
    return _currentPurchase;
}

bool ShopService::CheckPurchase(const BuyData& buyData) const
{
    // The game hears of a purchase's end before the machine leaves Purchasing, so a Buy made
    // inside that callback is refused here.
    if (CurrentState() != State::Open) {
        _handler.Tell(&IShopCallbacks::OnPaymentLibraryError,
                      UnknownError("buy has been called while the shop is not open or still processing tasks!"));
        return false;
    }
    if (_currentPurchase)
        return false;
    const char* fault = FindFault(buyData);
    if (fault)
        CoreLogger::Error(ShopLoggerEnum::Shop_ShopService, fault);
    return !fault;
}

void ShopService::ReplayOpenAttempt()
{
    // The flag is cleared before the call, so one noted attempt is replayed once. It always goes
    // with the stored list, so products are fetched again even if the attempt came without a list.
    if (std::exchange(_openAttempted, false))
        OpenShop(_productIds);
}

void ShopService::AskAboutPendingPurchase()
{
    // A copy, because the game may resolve the purchase inside the call and the answer then
    // replaces the handler's list. The list has an element here, since PendingPurchasesFound is
    // fired only for a list that is not empty.
    const PaymentPurchase first = _handler.CurrentPendingPurchases().at(0);
    _handler.Tell(&IShopCallbacks::ShowPendingPurchaseDialog, first,
                  Engine::Callback<>(this, &ShopService::ContinuePendingPurchases));
}

void ShopService::BeginWaiting()
{
    _handler.Tell(&IShopCallbacks::ShowPaymentWaitingScreen);
}

void ShopService::EndWaiting()
{
    _handler.Tell(&IShopCallbacks::HidePaymentWaitingScreen);
    // Drops an attempt made while the shop was already opening. Without this, a failed opening
    // would be replayed as soon as ReadyToBeOpened is entered.
    _openAttempted = false;
}

// Creates a new tracking id for each opening and sends it before OnShopOpened. The state is not
// yet Open during these calls, so a Buy from inside them is refused.
void ShopService::AnnounceOpening()
{
    _handler.Tell(&IShopCallbacks::OnShopOpenSessionTrackingIdCreated, _payment->CreateSessionTrackingId());
    _handler.Tell(&IShopCallbacks::OnShopOpened);
}

void ShopService::StartPurchase()
{
    // Copies, because the purchase may end inside the request.
    const PaymentPurchase purchase = _currentPurchase.value();
    const std::string productToReplace = std::exchange(_productToReplace, {});
    // Must come before the request: the store may answer inside it, and the screen would then be
    // shown after it should have been hidden.
    BeginWaiting();
    if (productToReplace.empty())
        _payment->Purchase(purchase);
    else
        _payment->Purchase(purchase, {.ProductIdentifier = productToReplace});
}

void ShopService::OnTriggerRefused(ShopStates state, ShopTriggers trigger)
{
    // Other refused triggers are simply dropped, so CloseShop outside Open has no effect.
    if (trigger != Trigger::OpenShopWithNewProductSet && trigger != Trigger::OpenShopWithoutNewProductSet)
        return;
    if (state == State::Open) {
        _handler.Tell(&IShopCallbacks::OnPaymentLibraryError,
                      UnknownError("shop open has been called while the shop is already open!"));
    }
    _openAttempted = true;
}

} // namespace Zavrinto::Core
