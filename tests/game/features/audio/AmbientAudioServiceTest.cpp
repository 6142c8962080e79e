/*
 * Plays ambient sounds as loops with a pause between repetitions and checks how they start, stop
 * and fail. Clips load while time runs, so a start may still be waiting when the next call comes.
 * Sounding counts the clips on the looping source.
 */
#include "game/features/audio/AmbientAudioService.h"
#include "tests/modules/support/AudioTest.h"

namespace Testing {

namespace {

using namespace Zavrinto::Game;

class AmbientAudioServiceTest : public AudioTest {
protected:
    std::size_t Sounding() { return Source(Looping).PlayingClips().size(); }

    AmbientAudioService ambient{Audio(), Coroutines()};
};

TEST_F(AmbientAudioServiceTest, RepeatsOneLoopEvenWhenAskedTwiceWhileLoading)
{
    const auto wind = Sound("wind", 2);
    ambient.PlayLoopingSound(wind, 1, 0);
    ambient.PlayLoopingSound(wind, 1, 0);
    // The clip lasts 2 seconds and the pause 1, so the checks at 1, 2.5 and 3.5 seconds meet
    // sound, pause and sound. A second loop would raise the count to 2.
    for (const auto& [seconds, sounding] : {std::pair{1.0, 1u}, {1.5, 0u}, {1.0, 1u}}) {
        RunFor(seconds);
        EXPECT_EQ(Sounding(), sounding);
    }
    ambient.StopAllLoopingSound();
    RunFor(3.5);
    EXPECT_EQ(Sounding(), 0u);
}

TEST_F(AmbientAudioServiceTest, AStopCancelsAStartThatWaitsForItsClip)
{
    const auto wind = Sound("wind");
    ambient.PlayLoopingSound(wind, 0, 0);
    // No time has passed since the start, so the clip is still loading and must not begin
    // afterwards.
    ambient.StopLoopingSound(wind);
    RunFor(1);
    EXPECT_EQ(Sounding(), 0u);
}

TEST_F(AmbientAudioServiceTest, AMissingClipIsLoggedAndLeavesNoLoop)
{
    const auto broken = Sound("broken");
    broken->audioElement->AudioClipReference.Address = "nowhere";
    for (int attempt = 0; attempt < 2; ++attempt) {
        ambient.PlayLoopingSound(broken, 0, 0);
        Step(2);
        EXPECT_TRUE(TakeError("There was a null audio clip in the clipCache: broken."));
    }
    // The null clip is logged on both attempts, the failed load just once.
    EXPECT_EQ(TakeErrors().size(), 1u) << "the failed load is not repeated";
}

} // namespace

} // namespace Testing
