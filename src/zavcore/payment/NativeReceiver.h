#pragma once

#include "engine/device/NativeBridge.h"
#include "engine/scene/Component.h"
#include "zavcore/payment/IPaymentService.h"

namespace Zavrinto::Core::Payment {

/// Turns the native side's messages back into records for the one listener. It sits on the module's scene object.
class NativeReceiver final : public Engine::Component, public Engine::INativeMessageReceiver {
public:
    void SetGameCallback(Engine::Handle<IPaymentGameCallbacks> callbacks) { _callbacks = std::move(callbacks); }
    /// Throws for an unreadable payload.
    bool OnNativeMessage(std::string_view method, const std::string& argument) override;

private:
    template <class... Args>
    void Deliver(void (IPaymentGameCallbacks::*callback)(const Args&...), const Args&... args) const;
    void DeliverFailure(const PaymentPurchaseError& failure) const;

    Engine::Handle<IPaymentGameCallbacks> _callbacks;
};

} // namespace Zavrinto::Core::Payment
