/*
 * Binds the ambient service under its interface, and the sound factory and the listener under
 * their own types, as the listener's constructor needs.
 */
#include "game/ui/audio/UiAudioInstaller.h"

#include "engine/container/Container.h"
#include "game/features/audio/AmbientAudioService.h"
#include "game/ui/audio/AudioListener.h"

namespace Zavrinto::Game {

void UiAudioInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<AmbientAudioService>().As<IAmbientAudioService>();
    container.Bind<AudioFactory>();
    container.Bind<AudioListener>();
}

} // namespace Zavrinto::Game
