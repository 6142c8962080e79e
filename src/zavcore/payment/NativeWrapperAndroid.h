/*
 * Declares the wrapper that PaymentModule installs, which sends each request through one Android
 * object. SetListener comes before the requests, since their answers need a receiver; the
 * constructor of PaymentService sees to that.
 */
#pragma once

#include "zavcore/payment/INativeWrapper.h"

#include <memory>
#include <string_view>

namespace Engine {
// A declaration is enough, as a shared_ptr member may point to an incomplete type.
class NativeObject;
}

namespace Zavrinto::Core::Payment {

/// Calls the Android payment class, with every record as JSON.
class NativeWrapperAndroid final : public INativeWrapper {
public:
    // Looked up as text when the wrapper is built, so a renamed Android class shows up only at run
    // time.
    static constexpr std::string_view ClassName =
        "com.zavrinto.core.frontend.payment.engine.PaymentServiceEngineBridge";

    /// Throws when the class is missing.
    NativeWrapperAndroid();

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
    std::shared_ptr<Engine::NativeObject> _native;
};

} // namespace Zavrinto::Core::Payment
