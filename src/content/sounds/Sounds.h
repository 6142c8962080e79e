#pragma once

#include "engine/audio/AudioMixer.h"
#include "game/features/audio/AudioAssetCatalogue.h"

namespace Zavrinto::Content {

/// Registers every clip with Assets, and names them. It is quick: nothing is synthesised until it is heard.
Game::AudioAssetCatalogue CreateAudioCatalogue();
/// Registers that catalogue at its address, and Sounds reads it from there, for templates.
void RegisterSounds();
const Game::AudioAssetCatalogue& Sounds();
/// For the AudioInstaller.
Engine::AudioMixer CreateAudioMixer();

// The parts of the catalogue. Everything is in C major, so that any effect suits the music.
void AddMusic(Game::AudioAssetCatalogue& catalogue);
void AddAmbiences(Game::AudioAssetCatalogue& catalogue);
void AddEffects(Game::AudioAssetCatalogue& catalogue);

} // namespace Zavrinto::Content
