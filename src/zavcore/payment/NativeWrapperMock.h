#pragma once

#include "zavcore/payment/INativeWrapper.h"

#include <string_view>

namespace Zavrinto::Core::Payment {

/// A store without a native side, which answers inside each call. It is the reference for how the native side behaves.
class NativeWrapperMock final : public INativeWrapper {
public:
    static constexpr char MockPaymentSessionTrackingId[] = "mock-payment-session-tracking-id";

    /// The next request for pending purchases, of any mock, finds this many more.
    static void SetMockingValues(int pendingPurchaseCount);

    void SetListener(Engine::SceneObject& listener) override;
    void Connect(const PaymentConfiguration& config) override;
    void Disconnect() override;
    bool IsConnected() override;
    void SetConfiguration(const PaymentConfiguration& config) override;
    void RequestProducts(const std::vector<std::string>& productIds) override;
    void Purchase(const PaymentPurchase& purchase) override;
    void Purchase(const PaymentPurchase& purchase, const PaymentProduct& productToReplace) override;
    void CompletePurchase(const PaymentPurchase& purchase) override;
    void RequestPendingPurchases(bool autoResolve) override;
    void ContinuePendingPurchases() override;
    std::string CreateSessionTrackingId() override;

private:
    void Send(std::string_view method, const std::string& payload = {}) const;

    Engine::Handle<Engine::SceneObject> _listener;
    std::vector<PaymentProduct> _products;
    std::vector<PaymentPurchase> _pendingPurchases;
    bool _connected = false;
    bool _hasCurrentPurchase = false;
    bool _currentPurchaseWasPending = false;
};

} // namespace Zavrinto::Core::Payment
