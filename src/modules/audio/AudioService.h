#pragma once

#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/container/Lifecycle.h"
#include "engine/core/OrderedMap.h"
#include "modules/audio/AudioChannel.h"

namespace Zavrinto::Modules {

class ITickProvider;

/// Plays the game's sound on four sources of its own object, and keeps the mute switches. Lives as long as the context
/// that the AudioInstaller put it in.
class AudioService final : public Engine::Component, public IAudioService, public Engine::IInitializable {
public:
    static constexpr int DefaultMute = 0;
    static constexpr float MinLoudnessLevel = -80;

    /// Seconds of the music's cross-fade, and of the looping channel's fades.
    float blendDuration = 3;
    /// How long the new music waits while the old one fades out.
    float blendOffset = 0;

    void Initialize() override;

    void LoadLocalMuteSettings() override;
    void PlayAudio(const AudioContainerPtr& container) override;
    void PlayMusic(const AudioContainerPtr& container) override;
    void StopMusic() override;
    void Pause() override;
    void Resume() override;
    void PlaySoundOnLoopingChannel(const AudioContainerPtr& container) override;
    void StopLoopingChannel() override;
    void EnableAudio(bool isEnabled) override;
    void SetMute(AudioChannelEnum channel, bool value) override;
    bool IsMuted(AudioChannelEnum channel) const override;

private:
    using SourceHandle = Engine::Handle<Engine::AudioSource>;

    void RegisterChannel(AudioChannelEnum channel);
    SourceHandle AddSource(std::string_view mixerGroup, bool loop);
    std::array<SourceHandle, 4> AllSources() const;
    void SetMuteInternal(AudioChannel& channel, bool value);
    Engine::AudioSource& InactiveMusicSource() const;
    void PlayOnCurrentActiveAudioSource(const AudioContainer& container, float volume, Engine::AudioClipPtr clip);
    void BlendMusic(float deltaTime);
    Engine::Tween FadeLoopingChannel(float volume);

    Engine::Inject<ITickProvider> _tickProvider;
    Engine::Inject<Engine::AudioMixer> _audioMixer;
    Engine::OrderedMap<AudioChannelEnum, AudioChannel> _audioChannels;
    SourceHandle _musicAudioSourceChannel1;
    SourceHandle _musicAudioSourceChannel2;
    SourceHandle _effectsAudioSource;
    SourceHandle _loopingSoundsAudioSource;
    SourceHandle _currentActiveAudioSource;
    float _currentBlendTimer = 0;
    float _targetAudioVolume = 0;
    float _originAudioVolume = 0;
    Engine::Tween _stopLoopingSoundTween;
};

} // namespace Zavrinto::Modules
