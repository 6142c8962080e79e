#pragma once

#include <boost/describe/enum.hpp>
#include <memory>

namespace Zavrinto::Modules {

class AudioContainer;
using AudioContainerPtr = std::shared_ptr<const AudioContainer>;

enum class AudioChannelEnum { Master = 0, Music = 1, Effects = 2 };
BOOST_DESCRIBE_ENUM(AudioChannelEnum, Master, Music, Effects)

/// Music, effects and one channel for ambience. A container that is null or empty plays nothing.
class IAudioService {
public:
    virtual ~IAudioService() = default;

    /// Applies the switches that SetMute stored in earlier runs.
    virtual void LoadLocalMuteSettings() = 0;
    /// Once, as an effect.
    virtual void PlayAudio(const AudioContainerPtr& container) = 0;
    /// Cross-fades from the music so far.
    virtual void PlayMusic(const AudioContainerPtr& container) = 0;
    virtual void StopMusic() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    /// Once, fading in. Repeating it is up to the caller.
    virtual void PlaySoundOnLoopingChannel(const AudioContainerPtr& container) = 0;
    /// Fades out.
    virtual void StopLoopingChannel() = 0;
    /// False holds all sound of the engine.
    virtual void EnableAudio(bool isEnabled) = 0;
    /// Stored at once. Master cannot be muted.
    virtual void SetMute(AudioChannelEnum channel, bool value) = 0;
    virtual bool IsMuted(AudioChannelEnum channel) const = 0;
};

} // namespace Zavrinto::Modules
