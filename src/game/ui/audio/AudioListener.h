#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/core/Owner.h"
#include "game/features/audio/IAmbientAudioService.h"
#include "game/ui/audio/AudioFactory.h"
#include "modules/audio/IAudioService.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

/// Plays the game's effects and ambience in answer to hub messages, so that the rules need not know of sound.
/// The main context owns it.
class AudioListener final : public Engine::Owner, public Engine::IInitializable {
public:
    AudioListener(Core::IMessageHubService& messageHubService, Modules::IAudioService& audioService,
                  IAmbientAudioService& ambientAudioService, AudioAssetCatalogue& catalogue,
                  AudioFactory& audioFactory);

    void Initialize() override;

private:
    template <class Message>
    void PlayOn(const Modules::AudioContainerPtr& sound);
    void SubscribeEffects();
    void SubscribeAmbience();
    void ChangeAmbience(const Modules::AudioContainerPtr& sound);
    void AddQuarterAmbience();

    Core::IMessageHubService& _messageHubService;
    Modules::IAudioService& _audioService;
    IAmbientAudioService& _ambientAudioService;
    const AudioAssetCatalogue& _catalogue;
    const AudioFactory& _audioFactory;
};

} // namespace Zavrinto::Game
