#pragma once

#include "zavcore/payment/IPaymentService.h"

namespace Engine {
class SceneObject;
}

namespace Zavrinto::Core::Payment {

/// One platform's billing. It answers with the messages of PaymentExposedAPI.
class INativeWrapper : public IPaymentRequests {
public:
    virtual void SetListener(Engine::SceneObject& listener) = 0;
};

} // namespace Zavrinto::Core::Payment
