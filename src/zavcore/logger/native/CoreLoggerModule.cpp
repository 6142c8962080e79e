/*
 * Creates the native logging service in Install rather than in the constructor, and gives it a
 * modularity child named LoggerNativeModule.
 */
#include "zavcore/logger/native/CoreLoggerModule.h"

#include "zavcore/modularity/ModularityUtils.h"

namespace Zavrinto::Core {

CoreLoggerModule::CoreLoggerModule() : BaseModule("loggerNativeModuleVersion") {}

void CoreLoggerModule::Install()
{
    _coreLoggerService =
        std::make_unique<Core::CoreLoggerService>(ModularityUtils::CreateModularityChild("LoggerNativeModule"));
}

} // namespace Zavrinto::Core
