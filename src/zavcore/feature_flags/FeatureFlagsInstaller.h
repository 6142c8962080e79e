/*
 * Declares the binding step without including the container's header.
 */
#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Core {

/// Binds FeatureFlagsModel.
struct FeatureFlagsInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Core
