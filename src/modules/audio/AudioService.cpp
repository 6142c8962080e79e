/*
 * Runs music, effects and an ambience channel over four sources, each routed to a mixer group
 * whose level does the muting. Initialize has to come first, since it creates the sources and
 * reads the base levels that the mute switches return to. Music alternates between two sources:
 * PlayMusic swaps the active one and subscribes BlendMusic, which moves both volumes tick by tick
 * and then unsubscribes itself. Clips may arrive after the call that asked for them, so music
 * starts in a callback.
 */
#include "modules/audio/AudioService.h"

#include "engine/animation/Tweens.h"
#include "engine/audio/AudioOutput.h"
#include "engine/storage/Preferences.h"
#include "modules/audio/AudioClipCache.h"
#include "modules/audio/AudioContainer.h"
#include "modules/tick/ITickProvider.h"

namespace Zavrinto::Modules {

using namespace Engine;

namespace {

constexpr int StoredAsMuted = 1;
constexpr TriggerType BlendTrigger = TriggerType::OncePerFrameRealTime;

} // namespace

void AudioService::Initialize()
{
    // Master is not registered, which is why SetMute and IsMuted pass over it.
    RegisterChannel(AudioChannelEnum::Effects);
    RegisterChannel(AudioChannelEnum::Music);

    Object().AddComponent<AudioListener>();
    _musicAudioSourceChannel1 = AddSource("Music", true);
    _musicAudioSourceChannel2 = AddSource("Music", true);
    _effectsAudioSource = AddSource("Effects", false);
    _loopingSoundsAudioSource = AddSource("Effects", false);
    _loopingSoundsAudioSource->volume = 0;
}

void AudioService::LoadLocalMuteSettings()
{
    // A switch that was never stored reads as DefaultMute, 0, and so leaves its channel audible.
    // This goes around SetMute, as nothing needs storing again.
    for (auto& [id, channel] : _audioChannels)
        SetMuteInternal(channel, Preferences::GetInt(channel.GetPreferenceKey(), DefaultMute) == StoredAsMuted);
}

void AudioService::PlayAudio(const AudioContainerPtr& container)
{
    if (container)
        container->Play(_effectsAudioSource);
}

void AudioService::PlayMusic(const AudioContainerPtr& container)
{
    const AudioElement* element = container ? container->GetAudioElementToPlay() : nullptr;
    if (!element)
        return;

    // The first music has nothing to fade from, so it starts without a blend.
    if (_currentActiveAudioSource)
        _tickProvider->Subscribe({this, &AudioService::BlendMusic, "BlendMusic"}, BlendTrigger);
    // The order matters: after the swap the inactive source is the one that played so far, and its
    // present volume is where the fade-out begins. With no active source yet, the swap picks the
    // first.
    _currentActiveAudioSource = &InactiveMusicSource();
    _originAudioVolume = InactiveMusicSource().volume;

    const auto play = [this, container, volume = element->Volume](AudioClipPtr clip) {
        PlayOnCurrentActiveAudioSource(*container, volume, std::move(clip));
    };
    AudioClipCache::GetClip(element->AudioClipReference, {this, play});
}

void AudioService::StopMusic()
{
    // Both, because during a cross-fade both sound.
    _musicAudioSourceChannel1->Stop();
    _musicAudioSourceChannel2->Stop();
}

void AudioService::Pause()
{
    for (const SourceHandle& source : AllSources())
        source->Pause();
}

void AudioService::Resume()
{
    for (const SourceHandle& source : AllSources())
        source->Play();
}

void AudioService::PlaySoundOnLoopingChannel(const AudioContainerPtr& container)
{
    if (!container)
        return;
    // Ends a fade-out still under way, so that its Stop cannot cut off the new sound.
    _stopLoopingSoundTween.Complete();
    container->Play(_loopingSoundsAudioSource);
    // Play sets the source's volume at once when the clip is cached; the fade has to start from 0.
    _loopingSoundsAudioSource->volume = 0;
    if (const AudioElement* element = container->GetAudioElementToPlay())
        FadeLoopingChannel(container->volumeRange.Value() * element->Volume);
}

void AudioService::StopLoopingChannel()
{
    // A second call during the fade-out must not start it over.
    if (!_stopLoopingSoundTween.IsActive())
        _stopLoopingSoundTween = FadeLoopingChannel(0).OnComplete({&*_loopingSoundsAudioSource, &AudioSource::Stop});
}

void AudioService::EnableAudio(bool isEnabled)
{
    AudioOutput::Instance().SetPaused(!isEnabled);
}

void AudioService::SetMute(AudioChannelEnum channel, bool value)
{
    AudioChannel* registered = _audioChannels.TryGet(channel);
    if (!registered || registered->IsMuted == value)
        return;
    SetMuteInternal(*registered, value);
    Preferences::SetInt(registered->GetPreferenceKey(), value ? StoredAsMuted : DefaultMute);
    Preferences::Save();
}

bool AudioService::IsMuted(AudioChannelEnum channel) const
{
    const AudioChannel* registered = _audioChannels.TryGet(channel);
    return registered && registered->IsMuted;
}

void AudioService::RegisterChannel(AudioChannelEnum channel)
{
    AudioChannel registered{channel};
    // Has to be read before any muting, or the muted level would become the one that unmuting
    // returns to. A mixer without this parameter gives 0.
    registered.BaseVolume = _audioMixer->GetFloat(registered.GetChannelVolumeName()).value_or(0);
    _audioChannels.insert_or_assign(channel, registered);
}

AudioService::SourceHandle AudioService::AddSource(std::string_view mixerGroup, bool loop)
{
    auto& source = Object().AddComponent<AudioSource>();
    source.loop = loop;
    source.outputGroup = _audioMixer->FindMatchingGroup(mixerGroup);
    return &source;
}

std::array<AudioService::SourceHandle, 4> AudioService::AllSources() const
{
    return {_musicAudioSourceChannel1, _musicAudioSourceChannel2, _effectsAudioSource, _loopingSoundsAudioSource};
}

void AudioService::SetMuteInternal(AudioChannel& channel, bool value)
{
    channel.IsMuted = value;
    _audioMixer->SetFloat(channel.GetChannelVolumeName(), value ? MinLoudnessLevel : channel.BaseVolume);
}

AudioSource& AudioService::InactiveMusicSource() const
{
    const bool firstIsActive = _currentActiveAudioSource.Get() == _musicAudioSourceChannel1.Get();
    return firstIsActive ? *_musicAudioSourceChannel2 : *_musicAudioSourceChannel1;
}

void AudioService::PlayOnCurrentActiveAudioSource(const AudioContainer& container, float volume, AudioClipPtr clip)
{
    AudioSource& source = *_currentActiveAudioSource;
    source.clip = std::move(clip);
    source.pitch = container.pitchRange.Value();
    _targetAudioVolume = container.volumeRange.Value() * volume;
    // Stands for the first music; during a blend the next BlendMusic tick replaces it.
    source.volume = _targetAudioVolume;
    source.Play();
}

void AudioService::BlendMusic(float deltaTime)
{
    _currentBlendTimer += deltaTime;

    const float fadeOut = _currentBlendTimer / blendDuration;
    InactiveMusicSource().volume = Lerp(_originAudioVolume, 0.0f, fadeOut);
    if (fadeOut >= 1)
        InactiveMusicSource().Stop();

    // With a duration of 3 and an offset of 1, at 2.5 seconds the old music is 5/6 faded out and
    // the new one has reached 1.5 / 3, half its volume. The blend ends at 4 seconds.
    const float fadeIn = (_currentBlendTimer - blendOffset) / blendDuration;
    _currentActiveAudioSource->volume = Lerp(0.0f, _targetAudioVolume, fadeIn);

    if (_currentBlendTimer < blendDuration + blendOffset)
        return;
    _tickProvider->Unsubscribe({this, &AudioService::BlendMusic}, BlendTrigger);
    _currentBlendTimer = 0;
}

Tween AudioService::FadeLoopingChannel(float volume)
{
    const auto setVolume = [](AudioSource& source, float value) { source.volume = value; };
    return Tweens::To(Animated::Of(*_loopingSoundsAudioSource, &AudioSource::volume, setVolume), volume, blendDuration);
}

} // namespace Zavrinto::Modules
