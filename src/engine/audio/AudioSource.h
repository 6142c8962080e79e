#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays its clip, and any number of one-shots over it, in real time and without a place in the world.
/// Its volume and pitch apply to all of them, from the end of the frame. Being disabled stops them.
class AudioSource final : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;
    /// From 0 to 1.
    float volume = 1;
    float pitch = 1;
    /// Optional.
    Handle<const AudioMixerGroup> outputGroup;

    /// Continues what was paused; otherwise starts the clip from its beginning.
    void Play();
    /// Null plays nothing.
    void PlayOneShot(AudioClipPtr oneShot);
    void Pause() { _paused = true; }
    void Stop();

    /// False while paused.
    bool IsPlaying() const { return !_paused && !_sounds.empty(); }
    /// What sounds or is paused, the oldest first.
    std::vector<AudioClipPtr> PlayingClips() const;

private:
    struct Sound {
        AudioClipPtr Clip;
        bool IsOneShot = false;
        std::unique_ptr<IAudioVoice> Voice;
        /// Seconds into the clip, by which a sound without a voice knows its end.
        float Position = 0;
    };

    void LateUpdate() override;
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool) override { Advance(0); }

    void Begin(AudioClipPtr soundClip, bool isOneShot);
    void Advance(float seconds);
    bool Loops(const Sound& sound) const { return loop && !sound.IsOneShot; }
    bool HasFinished(const Sound& sound) const;

    std::vector<Sound> _sounds;
    bool _paused = false;
};

} // namespace Engine
