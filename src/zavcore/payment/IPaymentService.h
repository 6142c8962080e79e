#pragma once

#include "engine/core/Handle.h"
#include "zavcore/payment/PaymentRecords.h"

namespace Zavrinto::Core {

/// Gets the store's answers, in a later frame or inside the request. An implementation is an Engine::Owner.
class IPaymentGameCallbacks {
public:
    virtual ~IPaymentGameCallbacks() = default;

    virtual void OnConnectSuccess() = 0;
    virtual void OnConnectFailed(const PaymentError& error) = 0;
    virtual void OnDisconnected() = 0;
    virtual void OnSetConfigurationFailed(const PaymentError& error) = 0;
    virtual void OnProductRequestSuccess(const std::vector<PaymentProduct>& products) = 0;
    virtual void OnProductRequestFailed(const PaymentError& error) = 0;
    virtual void OnRequestPendingPurchaseSuccess(const std::vector<PaymentPurchase>& purchases) = 0;
    virtual void OnRequestPendingPurchaseFailed(const PaymentError& error) = 0;
    /// The purchase stays pending until CompletePurchase.
    virtual void OnPurchaseSubmittedToWallet(const PaymentPurchase& purchase) = 0;
    virtual void OnPurchaseCancelled(const PaymentPurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const PaymentPurchase& purchase, const PaymentError& error) = 0;
    virtual void OnPurchaseFinished(const PaymentPurchase& purchase) = 0;
};

/// The requests that the store's billing takes. Nothing is retried.
class IPaymentRequests {
public:
    virtual ~IPaymentRequests() = default;

    virtual void Connect(const PaymentConfiguration& config) = 0;
    virtual void Disconnect() = 0;
    virtual bool IsConnected() = 0;
    virtual void SetConfiguration(const PaymentConfiguration& config) = 0;
    virtual void RequestProducts(const std::vector<std::string>& productIds) = 0;
    virtual void Purchase(const PaymentPurchase& purchase) = 0;
    virtual void Purchase(const PaymentPurchase& purchase, const PaymentProduct& productToReplace) = 0;
    virtual void CompletePurchase(const PaymentPurchase& purchase) = 0;
    virtual void RequestPendingPurchases(bool autoResolve) = 0;
    /// Submits the first pending purchase. Once that is completed, the remaining ones are reported.
    virtual void ContinuePendingPurchases() = 0;
    virtual std::string CreateSessionTrackingId() = 0;
};

/// The thin bridge to the store's billing. Games use it through IShopService.
class IPaymentService : public IPaymentRequests {
public:
    virtual void SetGameCallback(Engine::Handle<IPaymentGameCallbacks> callbacks) = 0;
};

} // namespace Zavrinto::Core
