/*
 * Builds the catalogue of music, ambiences and effects, shares it through Assets, and sets the
 * mixer's starting volumes. RegisterSounds has to run before Sounds, which looks the catalogue up
 * by its address.
 */
#include "content/sounds/Sounds.h"

#include "engine/assets/Assets.h"
#include "engine/core/Exceptions.h"

namespace Zavrinto::Content {

Game::AudioAssetCatalogue CreateAudioCatalogue()
{
    Game::AudioAssetCatalogue catalogue;
    AddMusic(catalogue);
    AddAmbiences(catalogue);
    AddEffects(catalogue);
    return catalogue;
}

void RegisterSounds()
{
    using Catalogue = Game::AudioAssetCatalogue;
    // The loader holds this pointer, so each call of it hands out the same catalogue.
    const auto catalogue = std::make_shared<Catalogue>(CreateAudioCatalogue());
    Engine::Assets::Instance().Register<Catalogue>(Catalogue::Address, [catalogue] { return catalogue; });
}

const Game::AudioAssetCatalogue& Sounds()
{
    using Catalogue = Game::AudioAssetCatalogue;
    return Engine::Require(Engine::Assets::Instance().Load<Catalogue>(Catalogue::Address), "The audio catalogue");
}

Engine::AudioMixer CreateAudioMixer()
{
    // As amplitudes, -9 dB is about 0.35 and -2 dB about 0.79.
    constexpr float MusicDecibels = -9;
    constexpr float EffectsDecibels = -2;
    return Engine::AudioMixer({{"Music", "MusicVolume", MusicDecibels}, {"Effects", "EffectsVolume", EffectsDecibels}});
}

} // namespace Zavrinto::Content
