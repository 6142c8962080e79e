#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Core {

/// Binds ABCohortModel and IABCohortModel.
struct ABCohortInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Core
