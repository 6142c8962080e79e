#pragma once

#include "zavcore/modularity/BaseModule.h"
#include "zavcore/support/ISupportService.h"

namespace Zavrinto::Core {

/// Provides the ISupportService, on top of the web view. The module registry owns it.
class SupportModule final : public BaseModule {
public:
    SupportModule();

    void VerifyDependencies(IModuleGetter& moduleList) override;

    /// Null until the registry is ready.
    const std::shared_ptr<ISupportService>& SupportService() const { return _service; }

private:
    std::shared_ptr<ISupportService> _service;
};

} // namespace Zavrinto::Core
