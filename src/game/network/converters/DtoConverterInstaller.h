#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds the converters between wire messages and value objects.
struct DtoConverterInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
