#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Needs the audio service and the catalogue of sounds.
struct UiAudioInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
