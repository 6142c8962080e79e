#pragma once

#include "zavcore/logger/native/CoreLoggerService.h"
#include "zavcore/modularity/BaseModule.h"

namespace Zavrinto::Core {

/// Lets the native plug-ins log through CoreLogger. Modules with a native side name it as a dependency.
class CoreLoggerModule final : public BaseModule {
public:
    CoreLoggerModule();

    void Install() override;

    /// Null before Install.
    ICoreLoggerService* CoreLoggerService() const { return _coreLoggerService.get(); }

private:
    std::unique_ptr<ICoreLoggerService> _coreLoggerService;
};

} // namespace Zavrinto::Core
