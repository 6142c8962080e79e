#include "content/sounds/Sounds.h"

namespace Zavrinto::Content {

Game::AudioAssetCatalogue CreateAudioCatalogue()
{
    Game::AudioAssetCatalogue catalogue;
    AddMusic(catalogue);
    AddAmbiences(catalogue);
    AddEffects(catalogue);
    return catalogue;
}

Engine::AudioMixer CreateAudioMixer()
{
    constexpr float MusicDecibels = -9;
    constexpr float EffectsDecibels = -2;
    return Engine::AudioMixer({{"Music", "MusicVolume", MusicDecibels}, {"Effects", "EffectsVolume", EffectsDecibels}});
}

} // namespace Zavrinto::Content
