/*
 * Routes each message of the native side by its method name to the matching callback of the game's
 * listener. OnNativeMessage compares the name with the texts in PaymentExposedAPI and turns the
 * JSON payload into a record. Deliver then makes the call and holds the one check for a listener.
 */
#include "zavcore/payment/NativeReceiver.h"

#include "zavcore/payment/PaymentExposedAPI.h"
#include "zavcore/payment/PaymentJson.h"

namespace Zavrinto::Core::Payment {

// Args is deduced from the callback and from the arguments, and both must agree, so a record of
// the wrong type does not compile.
template <class... Args>
void NativeReceiver::Deliver(void (IPaymentGameCallbacks::*callback)(const Args&...), const Args&... args) const
{
    // Without a listener the message is dropped, not kept for a later one.
    if (_callbacks)
        (*_callbacks.*callback)(args...);
}

// Splits the single record, because the callback takes the purchase and the error apart.
void NativeReceiver::DeliverFailure(const PaymentPurchaseError& failure) const
{
    Deliver(&IPaymentGameCallbacks::OnPurchaseFailed, failure.Purchase, failure.Error);
}

bool NativeReceiver::OnNativeMessage(std::string_view method, const std::string& argument)
{
    namespace Api = PaymentExposedAPI;
    using Callbacks = IPaymentGameCallbacks;
    using Json::Deserialize;

    // A payload is read before Deliver looks for a listener, so an unreadable one throws even when
    // nobody listens.
    if (method == Api::OnConnectSuccess)
        Deliver(&Callbacks::OnConnectSuccess);
    else if (method == Api::OnConnectFailed)
        Deliver(&Callbacks::OnConnectFailed, Deserialize<PaymentError>(argument));
    else if (method == Api::OnDisconnected)
        Deliver(&Callbacks::OnDisconnected);
    else if (method == Api::OnSetConfigurationFailed)
        Deliver(&Callbacks::OnSetConfigurationFailed, Deserialize<PaymentError>(argument));
    else if (method == Api::OnProductRequestSuccess)
        Deliver(&Callbacks::OnProductRequestSuccess, Deserialize<PaymentProductList>(argument).ProductList);
    else if (method == Api::OnProductRequestFailed)
        Deliver(&Callbacks::OnProductRequestFailed, Deserialize<PaymentError>(argument));
    else if (method == Api::OnRequestPendingPurchaseSuccess)
        Deliver(&Callbacks::OnRequestPendingPurchaseSuccess, Deserialize<PaymentPurchaseList>(argument).PurchaseList);
    else if (method == Api::OnRequestPendingPurchaseFailed)
        Deliver(&Callbacks::OnRequestPendingPurchaseFailed, Deserialize<PaymentError>(argument));
    else if (method == Api::OnPurchaseSubmitedToWallet)
        Deliver(&Callbacks::OnPurchaseSubmittedToWallet, Deserialize<PaymentPurchase>(argument));
    else if (method == Api::OnPurchaseCancelled)
        Deliver(&Callbacks::OnPurchaseCancelled, Deserialize<PaymentPurchase>(argument));
    else if (method == Api::OnPurchaseFailed)
        DeliverFailure(Deserialize<PaymentPurchaseError>(argument));
    else if (method == Api::OnPurchaseFinished)
        Deliver(&Callbacks::OnPurchaseFinished, Deserialize<PaymentPurchase>(argument));
    else
        return false;
    // Also reached when no listener was set; false means only that the name is unknown.
    return true;
}

} // namespace Zavrinto::Core::Payment
