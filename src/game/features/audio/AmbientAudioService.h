#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/OrderedMap.h"
#include "engine/routines/Routine.h"
#include "game/features/audio/IAmbientAudioService.h"

namespace Zavrinto::Core {
class ICoroutineService;
}

namespace Zavrinto::Game {

/// Keeps one routine per looping sound. Owned by the main context.
class AmbientAudioService final : public IAmbientAudioService, public Engine::Owner {
public:
    AmbientAudioService(Modules::IAudioService& audioService, Core::ICoroutineService& coroutineService);

    void PlayLoopingSound(const Modules::AudioContainerPtr& container, float timeBetweenLoops,
                          float initialWaitTime) override;
    void StopLoopingSound(const Modules::AudioContainerPtr& container) override;
    void StopAllLoopingSound() override;

private:
    /// Exists from the request on, and owns the wait for its clip: removing it cancels a start that is pending.
    struct SoundLoopRegistration : Engine::Owner {
        Modules::AudioContainerPtr Container;
        float TimeBetweenLoops = 0;
        float InitialWaitTime = 0;
        Engine::RoutineHandle Routine;
    };

    void OnClipLoaded(SoundLoopRegistration& registration, const Engine::AudioClipPtr& clip);
    Engine::Routine Loop(Modules::AudioContainerPtr container, float initialWaitTime, float period);

    Modules::IAudioService& _audioService;
    Core::ICoroutineService& _coroutineService;
    Engine::OrderedMap<Modules::AudioContainerPtr, std::unique_ptr<SoundLoopRegistration>> _soundLoopRegistrations;
};

} // namespace Zavrinto::Game
