/*
 * Installs the payment service: a child scene object for the native messages, an Android wrapper,
 * and a PaymentService that joins the two. VerifyDependencies throws if the logger module is
 * absent.
 */
#include "zavcore/payment/PaymentModule.h"

#include "zavcore/logger/native/CoreLoggerModule.h"
#include "zavcore/modularity/ModularityException.h"
#include "zavcore/modularity/ModularityUtils.h"
#include "zavcore/payment/NativeWrapperAndroid.h"
#include "zavcore/payment/PaymentService.h"

namespace Zavrinto::Core {

PaymentModule::PaymentModule() : BaseModule("paymentReworkModuleVersion")
{
    dependencyTypes.push_back(ModuleType::Of<CoreLoggerModule>());
}

void PaymentModule::Install()
{
    Engine::SceneObject& listener = ModularityUtils::CreateModularityChild("PaymentModule");
    // The wrapper is built before the service, so a missing Android class throws before a receiver
    // is added.
    _service = std::make_shared<Core::PaymentService>(listener, std::make_unique<Payment::NativeWrapperAndroid>());
}

void PaymentModule::VerifyDependencies(IModuleGetter& moduleList)
{
    if (!moduleList.Contains<CoreLoggerModule>())
        throw ModularityException(ModularityException::ModuleNotInstalled, {"CoreLoggerModule"});
}

} // namespace Zavrinto::Core
