/*
 * Checks that a source's clips run out on engine time alone when no device is open, and that an
 * opened device plays them to their end. Each fixture clip counts how often its samples are made.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/support/TestEngine.h"

#include <thread>

namespace Testing {

namespace {

using namespace Engine;

class AudioSourceTest : public EngineTest {
protected:
    AudioClipPtr Silence(float seconds)
    {
        // Captures the fixture, so a clip must not outlive the test. At 8000 samples a second,
        // 0.05 s gives 400.
        const auto make = [this, seconds] {
            ++clipsMade;
            return std::vector<std::int16_t>(RoundToInt(seconds * 8000));
        };
        return std::make_shared<AudioClip>(AudioClip{"Silence", 8000, seconds, make});
    }

    AudioSource& source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
    int clipsMade = 0;
};

TEST_F(AudioSourceTest, KeepsTimeWithoutADevice)
{
    source.clip = Silence(1);
    source.Play();
    source.PlayOneShot(Silence(0.3f));
    RunFor(0.6);
    EXPECT_EQ(source.PlayingClips().size(), 1u);

    source.Pause();
    RunFor(2);
    source.Play();
    AudioOutput::Instance().SetPaused(true);
    RunFor(2);
    AudioOutput::Instance().SetPaused(false);
    // Neither pause moved the 1 s clip on from 0.6 s, so it now reaches 0.9 s and still plays; the
    // next 0.2 s takes it past its end.
    RunFor(0.3);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(clipsMade, 0);
}

TEST_F(AudioSourceTest, ADevicePlaysAClipToItsEndAndMakesItOnce)
{
    setenv("ALSOFT_DRIVERS", "null", 1);
    AudioOutput::Instance().OpenDevice();
    ASSERT_TRUE(AudioOutput::Instance().Device());

    const AudioClipPtr clip = Silence(0.05f);
    source.PlayOneShot(clip);
    source.PlayOneShot(clip);
    EXPECT_TRUE(RunUntil([&] {
        // The device plays in real time, which stepping frames alone would not let pass.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return !source.IsPlaying();
    }));
    EXPECT_EQ(clipsMade, 1);
}

} // namespace

} // namespace Testing
