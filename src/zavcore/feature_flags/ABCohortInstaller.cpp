/*
 * Makes one binding for ABCohortModel that also answers requests for the IABCohortModel interface.
 */
#include "zavcore/feature_flags/ABCohortInstaller.h"

#include "engine/container/Container.h"
#include "zavcore/feature_flags/ABCohortModel.h"

namespace Zavrinto::Core {

void ABCohortInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<ABCohortModel>().As<IABCohortModel>();
}

} // namespace Zavrinto::Core
