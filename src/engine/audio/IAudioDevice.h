#pragma once

#include "engine/audio/AudioClip.h"

namespace Engine {

/// How a sound is to be heard from now on.
struct VoiceSettings {
    float Gain = 1;
    float Pitch = 1;
    bool Looping = false;
    bool Paused = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// One sound on a device. It begins with its first Apply, and destroying it silences it.
class IAudioVoice {
public:
    virtual ~IAudioVoice() = default;

    virtual void Apply(const VoiceSettings& settings) = 0;
    virtual bool HasFinished() const = 0;
};

/// Where sound goes. Its voices may outlive it.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    /// Null when the device has no voice to spare.
    virtual std::unique_ptr<IAudioVoice> CreateVoice(const AudioClipPtr& clip) = 0;
    /// A suspended device stops mixing, and its voices resume where they were.
    virtual void SetSuspended(bool) {}
};

} // namespace Engine
