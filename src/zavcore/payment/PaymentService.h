/*
 * Offers the payment requests to the game and hands each one unchanged to the platform's wrapper.
 * Answers do not pass through this class: they reach the receiver on the scene object, which calls
 * the game's listener directly.
 */
#pragma once

#include "zavcore/payment/INativeWrapper.h"

#include <memory>

namespace Zavrinto::Core {

namespace Payment {
class NativeReceiver;
}

/// Joins a platform's wrapper and the receiver of its answers. The PaymentModule owns it.
class PaymentService final : public IPaymentService {
public:
    /// Adds the receiver to `listener`.
    PaymentService(Engine::SceneObject& listener, std::unique_ptr<Payment::INativeWrapper> wrapper);

    // Replaces the earlier listener. Set it before the first request, since messages without a
    // listener are lost and a wrapper may answer inside the call.
    void SetGameCallback(Engine::Handle<IPaymentGameCallbacks> callbacks) override;
    void Connect(const PaymentConfiguration& config) override { _wrapper->Connect(config); }
    void Disconnect() override { _wrapper->Disconnect(); }
    bool IsConnected() override { return _wrapper->IsConnected(); }
    void SetConfiguration(const PaymentConfiguration& config) override { _wrapper->SetConfiguration(config); }
    void RequestProducts(const std::vector<std::string>& productIds) override { _wrapper->RequestProducts(productIds); }
    void Purchase(const PaymentPurchase& purchase) override { _wrapper->Purchase(purchase); }
    void Purchase(const PaymentPurchase& purchase, const PaymentProduct& productToReplace) override;
    void CompletePurchase(const PaymentPurchase& purchase) override { _wrapper->CompletePurchase(purchase); }
    void RequestPendingPurchases(bool autoResolve) override { _wrapper->RequestPendingPurchases(autoResolve); }
    void ContinuePendingPurchases() override { _wrapper->ContinuePendingPurchases(); }
    std::string CreateSessionTrackingId() override { return _wrapper->CreateSessionTrackingId(); }

private:
    // Owned here alone, and set for the whole life of the service, so the forwarding methods use
    // it unchecked.
    std::unique_ptr<Payment::INativeWrapper> _wrapper;
    // Refers to the component that the constructor added to the scene object.
    Engine::Handle<Payment::NativeReceiver> _receiver;
};

} // namespace Zavrinto::Core
