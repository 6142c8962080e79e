#include "modules/audio/AudioInstaller.h"

#include "engine/container/Container.h"
#include "modules/audio/AudioService.h"

namespace Zavrinto::Modules {

void AudioInstaller::InstallBindings(Engine::Container& container) const
{
    // A copy for each context: after a reload, a channel muted before would otherwise take silence for its base level.
    container.BindShared(std::make_shared<Engine::AudioMixer>(audioMixer));
    container.BindComponent<AudioService>().As<IAudioService>().NonLazy();
}

} // namespace Zavrinto::Modules
