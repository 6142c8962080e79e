/*
 * Registers the web view module as a dependency and builds the support service on top of that
 * module's service.
 */
#include "zavcore/support/SupportModule.h"

#include "zavcore/modularity/ModularityException.h"
#include "zavcore/support/SupportService.h"
#include "zavcore/web_view/WebviewModule.h"

namespace Zavrinto::Core {

SupportModule::SupportModule() : BaseModule("supportModuleVersion")
{
    dependencyTypes.push_back(ModuleType::Of<WebviewModule>());
}

void SupportModule::VerifyDependencies(IModuleGetter& moduleList)
{
    // Tested before Get, so that a missing module is reported by name and `_service` stays null.
    if (!moduleList.Contains<WebviewModule>())
        throw ModularityException(ModularityException::ModuleNotInstalled, {"WebviewModule"});
    _service = std::make_shared<Core::SupportService>(moduleList.Get<WebviewModule>().WebviewService());
}

} // namespace Zavrinto::Core
