/*
 * Plays one main sound and a number of one-shots, with or without a device. Play and PlayOneShot
 * go through Begin, which adds to _sounds; LateUpdate then has Advance move the positions, pass
 * the settings to the voices and remove what has finished. The time is unscaled, so the game's
 * time scale does not change how long a sound lasts.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"
#include "engine/math/Numbers.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

/// Beyond this a shower of coins only gets louder, so the oldest one-shot makes room.
constexpr int MaxOneShots = 16;

} // namespace

void AudioSource::Play()
{
    const bool wasPaused = std::exchange(_paused, false);
    const auto isClip = [this](const Sound& sound) { return !sound.IsOneShot && sound.Clip == clip; };
    // After a pause the same clip goes on from where it was held. Otherwise the main sound is
    // replaced, and the one-shots play on.
    if (wasPaused && std::ranges::any_of(_sounds, isClip))
        return;
    std::erase_if(_sounds, [](const Sound& sound) { return !sound.IsOneShot; });
    Begin(clip, false);
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot)
{
    Begin(std::move(oneShot), true);
    // The new sound is already in the list, so the 17th one-shot pushes out the first, which is
    // the oldest.
    if (std::ranges::count_if(_sounds, &Sound::IsOneShot) > MaxOneShots)
        _sounds.erase(std::ranges::find_if(_sounds, &Sound::IsOneShot));
}

void AudioSource::Stop()
{
    _sounds.clear();
    _paused = false;
}

std::vector<AudioClipPtr> AudioSource::PlayingClips() const
{
    std::vector<AudioClipPtr> clips;
    for (const Sound& sound : _sounds)
        clips.push_back(sound.Clip);
    return clips;
}

void AudioSource::LateUpdate()
{
    Advance(Time::UnscaledDeltaTime());
}

void AudioSource::Begin(AudioClipPtr soundClip, bool isOneShot)
{
    if (!soundClip || !IsActiveAndEnabled())
        return;
    IAudioDevice* device = AudioOutput::Instance().Device();
    _sounds.push_back({soundClip, isOneShot, device ? device->CreateVoice(soundClip) : nullptr});
}

void AudioSource::Advance(float seconds)
{
    if (_sounds.empty())
        return;
    const AudioOutput& output = AudioOutput::Instance();
    const bool isHeld = _paused || output.IsPaused() || Runtime::Current().IsPaused();
    // Without a listener the gain is 0, but the positions still advance. Volume 0.5 into a group
    // at -20 decibels gives 0.05.
    const float gain = output.HasListener() ? Clamp01(volume) * (outputGroup ? outputGroup->Gain() : 1) : 0;
    for (Sound& sound : _sounds) {
        if (!isHeld)
            sound.Position += seconds * pitch;
        if (sound.Voice)
            sound.Voice->Apply({gain, pitch, Loops(sound), isHeld});
    }
    std::erase_if(_sounds, [this](const Sound& sound) { return HasFinished(sound); });
}

bool AudioSource::HasFinished(const Sound& sound) const
{
    if (Loops(sound))
        return false;
    // A voice decides for itself; without one, a clip of 1 second at pitch 2 ends after half a
    // second.
    return sound.Voice ? sound.Voice->HasFinished() : sound.Position >= sound.Clip->Length;
}

} // namespace Engine
