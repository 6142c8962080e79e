/*
 * Looks up ambient sounds by id in the catalogue's two lists, through one shared linear search.
 */
#include "game/features/audio/AudioAssetCatalogue.h"

#include "engine/core/Strings.h"

namespace Zavrinto::Game {

namespace {

AudioAssetCatalogue::Sound FindSound(const std::vector<AudioAssetCatalogue::SoundTuple>& sounds, std::string_view id)
{
    // The first match wins, so a later entry whose id differs only in case is never reached.
    for (const auto& [definitionId, sound] : sounds) {
        if (Engine::Strings::EqualsIgnoreCase(definitionId, id))
            return sound;
    }
    return nullptr;
}

} // namespace

AudioAssetCatalogue::Sound AudioAssetCatalogue::GetQuarterAudioByCategory(std::string_view id) const
{
    return FindSound(QuartersAmbient, id);
}

AudioAssetCatalogue::Sound AudioAssetCatalogue::GetPropertyAudio(std::string_view id) const
{
    return FindSound(PropertiesAmbient, id);
}

} // namespace Zavrinto::Game
