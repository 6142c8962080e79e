/*
 * Turns the store's answers into calls to the game and triggers for the shop's machine. Lists are
 * stored before the trigger runs, because the trigger can start the next step at once and that
 * step may read them. A purchase submitted to the wallet goes straight back to the payment service
 * to be completed.
 */
#include "zavcore/shop/PaymentCallbackHandler.h"

namespace Zavrinto::Core {

void PaymentCallbackHandler::OnConnectSuccess()
{
    _machine.ExecuteTrigger(ShopTriggers::OnConnectSuccess);
}

void PaymentCallbackHandler::OnConnectFailed(const PaymentError& error)
{
    ReportLibraryError(error, ShopTriggers::OnConnectFailed);
}

void PaymentCallbackHandler::OnDisconnected()
{
    _machine.ExecuteTrigger(ShopTriggers::OnDisconnected);
}

void PaymentCallbackHandler::OnSetConfigurationFailed(const PaymentError& error)
{
    ReportLibraryError(error, ShopTriggers::OnSetConfigurationFailed);
}

void PaymentCallbackHandler::OnProductRequestSuccess(const std::vector<PaymentProduct>& products)
{
    _shopItems = products;
    Tell(&IShopCallbacks::OnProductsFetched, products);
    _machine.ExecuteTrigger(ShopTriggers::OnProductRequestSuccess);
}

void PaymentCallbackHandler::OnProductRequestFailed(const PaymentError& error)
{
    ReportLibraryError(error, ShopTriggers::OnProductRequestFailed);
}

void PaymentCallbackHandler::OnRequestPendingPurchaseSuccess(const std::vector<PaymentPurchase>& purchases)
{
    // Must precede the trigger: on the way to opening, AskAboutPendingPurchase reads the first
    // element of this list.
    _pendingPurchases = purchases;
    if (!purchases.empty()) {
        _machine.ExecuteTrigger(ShopTriggers::PendingPurchasesFound);
        return;
    }
    _machine.ExecuteTrigger(ShopTriggers::NoPendingPurchasesFoundOrRemaining);
    // When the shop was being opened, the trigger above has already sent OnShopOpened, so the game
    // hears of the opening first.
    Tell(&IShopCallbacks::OnPendingPurchasesResolved);
}

void PaymentCallbackHandler::OnRequestPendingPurchaseFailed(const PaymentError& error)
{
    ReportLibraryError(error, ShopTriggers::OnRequestPendingPurchaseFailed);
}

void PaymentCallbackHandler::OnPurchaseSubmittedToWallet(const PaymentPurchase& purchase)
{
    // No trigger here: the state stays until the purchase finishes, fails or is cancelled.
    _payment.CompletePurchase(purchase);
}

void PaymentCallbackHandler::OnPurchaseCancelled(const PaymentPurchase& purchase)
{
    Tell(&IShopCallbacks::OnPurchaseCancelled, purchase);
    _machine.ExecuteTrigger(ShopTriggers::OnPurchaseCancelled);
}

void PaymentCallbackHandler::OnPurchaseFailed(const PaymentPurchase& purchase, const PaymentError& error)
{
    // The pointer is to the caller's record, which nothing here keeps alive after the call.
    Tell(&IShopCallbacks::OnPurchaseError, error, &purchase);
    _machine.ExecuteTrigger(ShopTriggers::OnPurchaseFailed);
}

void PaymentCallbackHandler::OnPurchaseFinished(const PaymentPurchase& purchase)
{
    Tell(&IShopCallbacks::OnPurchaseSuccessfullyCompleted, purchase);
    _machine.ExecuteTrigger(ShopTriggers::OnPurchaseFinished);
}

void PaymentCallbackHandler::ReportLibraryError(const PaymentError& error, ShopTriggers trigger)
{
    // Told first, so that the game still sees the state in which the step failed.
    Tell(&IShopCallbacks::OnPaymentLibraryError, error);
    _machine.ExecuteTrigger(trigger);
}

} // namespace Zavrinto::Core
