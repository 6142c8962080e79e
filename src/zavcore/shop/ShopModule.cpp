/*
 * Names PaymentModule as a dependency and, once that is found installed, builds the shop service
 * on its payment service; if it is absent, the check throws before any service is made.
 */
#include "zavcore/shop/ShopModule.h"

#include "zavcore/modularity/ModularityException.h"
#include "zavcore/payment/PaymentModule.h"
#include "zavcore/shop/ShopService.h"

namespace Zavrinto::Core {

ShopModule::ShopModule() : BaseModule("shopModuleVersion")
{
    dependencyTypes.push_back(ModuleType::Of<PaymentModule>());
}

void ShopModule::VerifyDependencies(IModuleGetter& moduleList)
{
    if (!moduleList.Contains<PaymentModule>())
        throw ModularityException(ModularityException::ModuleNotInstalled, {"PaymentModule"});
    _service = std::make_shared<Core::ShopService>(moduleList.Get<PaymentModule>().PaymentService());
}

} // namespace Zavrinto::Core
