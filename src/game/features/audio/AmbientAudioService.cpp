/*
 * Repeats ambient sounds on the looping channel, with a pause between one playing and the next.
 * Each container has at most one registration, made before its clip is loaded; once the clip
 * arrives, OnClipLoaded starts a coroutine that plays the container again and again. Stopping a
 * container silences the channel, ends the coroutine and drops the registration.
 */
#include "game/features/audio/AmbientAudioService.h"

#include "game/integration/logger/LoggerGame.h"
#include "modules/audio/AudioClipCache.h"
#include "modules/audio/AudioContainer.h"
#include "zavcore/routines/ICoroutineService.h"

namespace Zavrinto::Game {

using namespace Engine;
using namespace Modules;

AmbientAudioService::AmbientAudioService(IAudioService& audioService, Core::ICoroutineService& coroutineService)
    : _audioService(audioService), _coroutineService(coroutineService)
{}

// A container that is already registered is ignored, even while its clip is still loading. One
// with no element to play is not registered, so it can be tried again later.
void AmbientAudioService::PlayLoopingSound(const AudioContainerPtr& container, float timeBetweenLoops,
                                           float initialWaitTime)
{
    if (!container || _soundLoopRegistrations.contains(container))
        return;
    const AudioElement* element = container->GetAudioElementToPlay();
    if (!element)
        return;

    // Held by pointer, so the reference given to the callback stays good when other entries are
    // added to the map.
    SoundLoopRegistration& registration =
        *(_soundLoopRegistrations[container] = std::make_unique<SoundLoopRegistration>());
    registration.Container = container;
    registration.TimeBetweenLoops = timeBetweenLoops;
    registration.InitialWaitTime = initialWaitTime;

    const auto onLoaded = [this, &registration](AudioClipPtr clip) { OnClipLoaded(registration, clip); };
    // Comes last, so the registration is complete whenever the callback reads it.
    AudioClipCache::GetClip(element->AudioClipReference, {&registration, onLoaded});
}

void AmbientAudioService::StopLoopingSound(const AudioContainerPtr& container)
{
    const auto found = _soundLoopRegistrations.find(container);
    if (found == _soundLoopRegistrations.end())
        return;
    _audioService.StopLoopingChannel();
    _coroutineService.StopCoroutine(found->second->Routine);
    _soundLoopRegistrations.erase(found);
}

void AmbientAudioService::StopAllLoopingSound()
{
    // Works on a copy of the keys, because each stop erases an entry from the map.
    const std::vector<AudioContainerPtr> containers = _soundLoopRegistrations.Keys();
    for (auto container = containers.rbegin(); container != containers.rend(); ++container)
        StopLoopingSound(*container);
}

void AmbientAudioService::OnClipLoaded(SoundLoopRegistration& registration, const AudioClipPtr& clip)
{
    // A copy, because erasing the entry below destroys the registration together with its own
    // pointer.
    const AudioContainerPtr container = registration.Container;
    if (!clip) {
        const std::string message =
            "There was a null audio clip in the clipCache: " + container->name + ". Missing clip in audio container?";
        Core::CoreLogger::Error(LoggerGame::Game_Audio, message);
        // Dropping the entry lets a later PlayLoopingSound try this container again.
        _soundLoopRegistrations.erase(container);
        return;
    }
    // Counted from start to start: a clip of 3 seconds with a pause of 2 gives 5. After an initial
    // wait of 1 second it plays at about 1, 6 and 11 seconds.
    const float period = clip->Length + registration.TimeBetweenLoops;
    registration.Routine = _coroutineService.StartCoroutine(Loop(container, registration.InitialWaitTime, period));
}

// Takes the container by value, so that the coroutine keeps its own pointer across the waits. It
// has no end of its own and runs until StopLoopingSound stops it.
Routine AmbientAudioService::Loop(AudioContainerPtr container, float initialWaitTime, float period)
{
    co_yield WaitForSeconds{initialWaitTime};
    while (true) {
        _audioService.PlaySoundOnLoopingChannel(container);
        co_yield WaitForSeconds{period};
    }
}

} // namespace Zavrinto::Game
