#pragma once

#include "engine/audio/AudioMixer.h"

namespace Engine {
class Container;
}

namespace Zavrinto::Modules {

/// Binds the IAudioService. Install it ahead of whatever makes sound while it initialises.
struct AudioInstaller {
    /// With the groups "Music" and "Effects", and their parameters "MusicVolume" and "EffectsVolume".
    Engine::AudioMixer audioMixer;

    void InstallBindings(Engine::Container& container) const;
};

} // namespace Zavrinto::Modules
