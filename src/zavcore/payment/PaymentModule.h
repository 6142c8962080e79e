#pragma once

#include "zavcore/modularity/BaseModule.h"
#include "zavcore/payment/IPaymentService.h"

namespace Zavrinto::Core {

/// Provides the IPaymentService. The module registry owns it.
class PaymentModule final : public BaseModule {
public:
    PaymentModule();

    void Install() override;
    void VerifyDependencies(IModuleGetter& moduleList) override;

    /// Null before Install.
    const std::shared_ptr<IPaymentService>& PaymentService() const { return _service; }

private:
    std::shared_ptr<IPaymentService> _service;
};

} // namespace Zavrinto::Core
