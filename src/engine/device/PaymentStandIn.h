#pragma once

#include "engine/device/NativeObject.h"

#include <optional>

namespace Engine {

/// Stands in for the store's billing, as a sandbox: it lists whatever is asked for, lets every purchase through, and
/// never charges anything. A purchase that was submitted but not completed is pending.
class PaymentStandIn final : public NativeObject {
public:
    static constexpr std::string_view ClassName =
        "com.zavrinto.core.frontend.payment.engine.PaymentServiceEngineBridge";

    PaymentStandIn();

private:
    /// Reports a bad configuration through `failureEvent`.
    bool CheckConfiguration(const std::string& configuration, std::string_view failureEvent) const;
    void Connect(const std::string& configuration);
    void Disconnect();
    void RequestProducts(const std::string& productIdList) const;
    void Purchase(const std::string& purchase);
    void CompletePurchase(const std::string& purchase);
    void RequestPendingPurchases(bool autoResolve);
    void ContinuePendingPurchases();
    void Answer(std::string_view event, std::string payload = {}) const;

    std::string _listenerPath;
    /// As JSON.
    std::optional<std::string> _openPurchase;
    int _trackingSessions = 0;
    bool _connected = false;
    bool _settlingPending = false;
};

} // namespace Engine
