/*
 * Builds the sign-in service on a child scene object at install time, and declares and checks the
 * dependency on the logger module, since the sign-in code reports its errors through the logger.
 */
#include "zavcore/single_sign_on/SingleSignOnModule.h"

#include "zavcore/logger/native/CoreLoggerModule.h"
#include "zavcore/modularity/ModularityException.h"
#include "zavcore/modularity/ModularityUtils.h"
#include "zavcore/single_sign_on/SingleSignOnService.h"

namespace Zavrinto::Core {

SingleSignOnModule::SingleSignOnModule() : BaseModule("singleSignOnModuleVersion")
{
    dependencyTypes.push_back(ModuleType::Of<CoreLoggerModule>());
}

void SingleSignOnModule::Install()
{
    // The class name is qualified because inside this class the plain name means the getter.
    _service =
        std::make_shared<Core::SingleSignOnService>(ModularityUtils::CreateModularityChild("SingleSignOnModule"));
}

void SingleSignOnModule::VerifyDependencies(IModuleGetter& moduleList)
{
    if (!moduleList.Contains<CoreLoggerModule>())
        throw ModularityException(ModularityException::ModuleNotInstalled, {"CoreLoggerModule"});
}

} // namespace Zavrinto::Core
