/*
 * Plays the store in memory and answers each request through Send while the request is still
 * running. The listener can therefore call back into the mock from inside a callback, which is why
 * the methods change their state before they send. Products of the last request, pending purchases
 * and the flags for the current purchase carry over between calls. SetListener has to come first,
 * because Send dereferences the listener.
 */
#include "zavcore/payment/NativeWrapperMock.h"

#include "engine/device/NativeBridge.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "zavcore/logger/CoreLogger.h"
#include "zavcore/payment/LoggerPayment.h"
#include "zavcore/payment/PaymentExposedAPI.h"
#include "zavcore/payment/PaymentJson.h"

#include <utility>

namespace Zavrinto::Core::Payment {

using namespace Engine;
namespace Api = PaymentExposedAPI;

namespace {

// The product at index 0 costs 199 cents and each further one 100 more: index 2 gives 199 + 100 *
// 2 = 399, shown as $3.99.
constexpr int FirstPriceInCents = 199;
constexpr int PriceStepInCents = 100;

// Kept through Global, outside the instances, so a test can set it before it has a mock at hand.
struct MockingValues {
    int PendingPurchaseCount = 0;
};

// A PlayerId of 0 passes, yet a default configuration fails because its names are empty.
bool IsValid(const PaymentConfiguration& config)
{
    return !config.GameName.empty() && !config.Market.empty() && !config.WorldId.empty() && config.PlayerId >= 0;
}

PaymentProduct MockProduct(const std::string& id, int index)
{
    const int cents = FirstPriceInCents + PriceStepInCents * index;
    return {
        .ProductIdentifier = id,
        .Description = Format("Mock Product {0} description.", index),
        .LocalizedTitle = Format("Mock Product {0}", index),
        .LocalizedPrice = Format("${0}", cents / 100.0),
        .PriceInCents = cents,
        .CurrencyCode = "USD",
    };
}

} // namespace

void NativeWrapperMock::SetMockingValues(int pendingPurchaseCount)
{
    Global<MockingValues>().PendingPurchaseCount = pendingPurchaseCount;
}

void NativeWrapperMock::SetListener(SceneObject& listener)
{
    _listener = &listener;
}

void NativeWrapperMock::Connect(const PaymentConfiguration& config)
{
    if (!IsValid(config)) {
        const PaymentError error{
            PaymentErrorCode::PaymentInvalidConfigurationError,
            "The configuration has either NullOrEmpty World, GameName or Market, or it has an invalid PlayerId (< 0)"};
        // A bad configuration gives two answers, this one first, and SetConfiguration gives the
        // same two, as it runs Connect.
        Send(Api::OnSetConfigurationFailed, error.ToJson());
        Send(Api::OnConnectFailed, error.ToJson());
        return;
    }
    _connected = true;
    Send(Api::OnConnectSuccess);
}

void NativeWrapperMock::Disconnect()
{
    _connected = false;
    Send(Api::OnDisconnected);
}

bool NativeWrapperMock::IsConnected()
{
    return _connected;
}

void NativeWrapperMock::SetConfiguration(const PaymentConfiguration& config)
{
    Connect(config);
}

void NativeWrapperMock::RequestProducts(const std::vector<std::string>& productIds)
{
    _products.clear();
    // The size before each push is the product's index, so the ids "a" and "b" get 0 and 1.
    for (const std::string& id : productIds)
        _products.push_back(MockProduct(id, static_cast<int>(_products.size())));
    Send(Api::OnProductRequestSuccess, Json::Serialize(PaymentProductList{_products}));
}

void NativeWrapperMock::Purchase(const PaymentPurchase& purchase)
{
    // Refused with a log entry only; the listener hears nothing.
    if (_hasCurrentPurchase || !_pendingPurchases.empty()) {
        CoreLogger::Error(LoggerPayment::Payment_Purchase, "Cannot start a new purchase if there is a pending one");
        return;
    }
    _hasCurrentPurchase = true;
    Send(Api::OnPurchaseSubmitedToWallet, purchase.ToJson());
}

void NativeWrapperMock::Purchase(const PaymentPurchase& purchase, const PaymentProduct&)
{
    Purchase(purchase);
}

void NativeWrapperMock::CompletePurchase(const PaymentPurchase& purchase)
{
    _hasCurrentPurchase = false;
    Send(Api::OnPurchaseFinished, purchase.ToJson());
    if (!std::exchange(_currentPurchaseWasPending, false))
        return;
    // The flag is set only while the list has entries, and entries leave only here, so the first
    // one exists and is the one that was submitted.
    _pendingPurchases.erase(_pendingPurchases.begin());
    // Reports what is left, even an empty list: of two pending purchases, completing the first
    // reports one.
    RequestPendingPurchases(false);
}

void NativeWrapperMock::RequestPendingPurchases(bool)
{
    // Takes the count and resets it to 0, so a repeated request reports the same list without
    // adding to it.
    const int count = std::exchange(Global<MockingValues>().PendingPurchaseCount, 0);
    for (int i = 0; i < count; ++i) {
        _pendingPurchases.push_back({
            .Product = _products.empty() ? PaymentProduct() : _products.front(),
            .Signature = "signature",
            .FeatureMainType = "feature-main-type",
            .FeatureSubType = "feature-sub-type",
        });
    }
    Send(Api::OnRequestPendingPurchaseSuccess, Json::Serialize(PaymentPurchaseList{_pendingPurchases}));
}

void NativeWrapperMock::ContinuePendingPurchases()
{
    if (_pendingPurchases.empty())
        return;
    _hasCurrentPurchase = true;
    _currentPurchaseWasPending = true;
    Send(Api::OnPurchaseSubmitedToWallet, _pendingPurchases.front().ToJson());
}

std::string NativeWrapperMock::CreateSessionTrackingId()
{
    return MockPaymentSessionTrackingId;
}

void NativeWrapperMock::Send(std::string_view method, const std::string& payload) const
{
    NativeBridge::SendMessageNow(*_listener, method, payload);
}

} // namespace Zavrinto::Core::Payment
