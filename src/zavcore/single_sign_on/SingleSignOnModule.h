#pragma once

#include "zavcore/modularity/BaseModule.h"
#include "zavcore/single_sign_on/ISingleSignOnService.h"

namespace Zavrinto::Core {

/// Provides the ISingleSignOnService. The module registry owns it.
class SingleSignOnModule final : public BaseModule {
public:
    SingleSignOnModule();

    void Install() override;
    void VerifyDependencies(IModuleGetter& moduleList) override;

    /// Null before Install.
    const std::shared_ptr<ISingleSignOnService>& SingleSignOnService() const { return _service; }

private:
    std::shared_ptr<ISingleSignOnService> _service;
};

} // namespace Zavrinto::Core
