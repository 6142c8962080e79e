#pragma once

#include "engine/audio/AudioSource.h"
#include "modules/audio/AudioContainer.h"
#include "modules/audio/AudioInstaller.h"
#include "modules/audio/IAudioService.h"
#include "tests/zavcore/support/CoreTest.h"

namespace Testing {

/// The real audio service, without a device, in a main scene of its own.
class AudioTest : public CoreTest {
public:
    enum SourceIndex { Music1, Music2, Effects, Looping };
    static constexpr float MusicDecibels = -6;

    AudioTest();

    /// Replaces the main scene, as a reload does.
    void LoadMainScene();
    Zavrinto::Modules::IAudioService& Audio();
    Engine::AudioMixer& Mixer();
    Engine::AudioSource& Source(SourceIndex index);
    /// A container of one silent clip, which is registered under this name.
    static std::shared_ptr<Zavrinto::Modules::SimpleAudioContainer> Sound(const std::string& name, float length = 10);

private:
    Zavrinto::Modules::AudioInstaller _installer{
        Engine::AudioMixer({{"Music", "MusicVolume", MusicDecibels}, {"Effects", "EffectsVolume"}})};
};

} // namespace Testing
