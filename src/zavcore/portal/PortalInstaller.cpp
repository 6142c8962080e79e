#include "zavcore/portal/PortalInstaller.h"

#include "engine/container/Container.h"
#include "zavcore/portal/PortalService.h"

namespace Zavrinto::Core {

// Registers PortalService in the container as the implementation behind IPortalService.
void PortalInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<PortalService>().As<IPortalService>();
}

} // namespace Zavrinto::Core
