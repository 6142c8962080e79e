/*
 * Binds FeatureFlagsModel as a concrete class, with no interface in front of it.
 */
#include "zavcore/feature_flags/FeatureFlagsInstaller.h"

#include "engine/container/Container.h"
#include "zavcore/feature_flags/FeatureFlagsModel.h"

namespace Zavrinto::Core {

void FeatureFlagsInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<FeatureFlagsModel>();
}

} // namespace Zavrinto::Core
