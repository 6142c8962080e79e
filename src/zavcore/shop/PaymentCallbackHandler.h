/*
 * Keeps the game's callbacks and the latest product and pending purchase lists, which ShopService
 * reads back through the accessors. The store's answers enter by the private overrides and leave
 * as calls through Tell and as triggers on the machine. ShopService sends its own messages through
 * Tell as well, so both share one check for a listener.
 */
#pragma once

#include "zavcore/payment/IPaymentService.h"
#include "zavcore/shop/IShopService.h"
#include "zavcore/state_machine/FiniteStateMachine.h"

namespace Zavrinto::Core {

using ShopMachine = FiniteStateMachine<ShopStates, ShopTriggers>;

/// Tells the game of the store's answers, and feeds them to the shop's machine. The ShopService owns it.
class PaymentCallbackHandler final : public Engine::Owner, public IPaymentGameCallbacks {
public:
    PaymentCallbackHandler(ShopMachine& machine, IPaymentService& payment) : _machine(machine), _payment(payment) {}

    IShopCallbacks* GameCallbacks() const { return _gameCallbacks; }
    void SetGameCallbacks(Engine::Handle<IShopCallbacks> callbacks) { _gameCallbacks = std::move(callbacks); }
    const std::vector<PaymentProduct>& CurrentShopItems() const { return _shopItems; }
    const std::vector<PaymentPurchase>& CurrentPendingPurchases() const { return _pendingPurchases; }

    /// Calls the game, if it is listening.
    template <class Method, class... Args>
    void Tell(Method callback, const Args&... args) const
    {
        // Without a listener the message is dropped, not kept, so callbacks must be set before a
        // request whose answer matters.
        if (_gameCallbacks)
            (*_gameCallbacks.*callback)(args...);
    }

private:
    // Private here, so the overrides are reached through the IPaymentGameCallbacks interface.
    void OnConnectSuccess() override;
    void OnConnectFailed(const PaymentError& error) override;
    void OnDisconnected() override;
    void OnSetConfigurationFailed(const PaymentError& error) override;
    void OnProductRequestSuccess(const std::vector<PaymentProduct>& products) override;
    void OnProductRequestFailed(const PaymentError& error) override;
    void OnRequestPendingPurchaseSuccess(const std::vector<PaymentPurchase>& purchases) override;
    void OnRequestPendingPurchaseFailed(const PaymentError& error) override;
    void OnPurchaseSubmittedToWallet(const PaymentPurchase& purchase) override;
    void OnPurchaseCancelled(const PaymentPurchase& purchase) override;
    void OnPurchaseFailed(const PaymentPurchase& purchase, const PaymentError& error) override;
    void OnPurchaseFinished(const PaymentPurchase& purchase) override;

    // The common path for failures that carry no purchase.
    void ReportLibraryError(const PaymentError& error, ShopTriggers trigger);

    // Neither reference is owned: the machine and the payment service must outlive the handler.
    ShopMachine& _machine;
    IPaymentService& _payment;
    Engine::Handle<IShopCallbacks> _gameCallbacks;
    // A failed request leaves the earlier products in place.
    std::vector<PaymentProduct> _shopItems;
    // Replaced by each successful answer, an empty one included.
    std::vector<PaymentPurchase> _pendingPurchases;
};

} // namespace Zavrinto::Core
