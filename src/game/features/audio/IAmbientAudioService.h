#pragma once

#include "modules/audio/IAudioService.h"

namespace Zavrinto::Game {

/// Repeats sounds on the audio service's looping channel. A container that is null or empty is ignored.
class IAmbientAudioService {
public:
    virtual ~IAmbientAudioService() = default;

    /// Times are in seconds. A container that loops already is ignored.
    virtual void PlayLoopingSound(const Modules::AudioContainerPtr& container, float timeBetweenLoops,
                                  float initialWaitTime) = 0;
    virtual void StopLoopingSound(const Modules::AudioContainerPtr& container) = 0;
    virtual void StopAllLoopingSound() = 0;
};

} // namespace Zavrinto::Game
