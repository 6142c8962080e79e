/*
 * Drives the audio service through its calls and reads the outcome from the scene's sources, the
 * mixer and the stored preferences. Time moves only when a test steps or runs frames, so a fade
 * can be caught half way. Music1 and Music2 take turns for music, Effects carries one-off sounds
 * and Looping holds one continuous sound.
 */
#include "engine/storage/Preferences.h"
#include "engine/ui/controls/Toggle.h"
#include "modules/audio/AudioEvent.h"
#include "tests/modules/support/AudioTest.h"

namespace Testing {

namespace {

using namespace Engine;
using namespace Zavrinto::Modules;

using AudioServiceTest = AudioTest;

TEST_F(AudioServiceTest, MuteIsStoredAndUnmutingAfterAReloadRestoresTheLevel)
{
    Audio().SetMute(AudioChannelEnum::Music, true);
    // A mute set on Master is not reported back by IsMuted, unlike the Music flag, which is stored
    // as 1.
    Audio().SetMute(AudioChannelEnum::Master, true);
    EXPECT_EQ(Preferences::GetInt("Zavrinto.Modules.Audio.Mute_Music"), 1);
    EXPECT_FALSE(Audio().IsMuted(AudioChannelEnum::Master));

    LoadMainScene();
    // The reloaded scene gets its mute state from the stored flag here: the music group goes to
    // gain 0 while the effects group stays at 1.
    Audio().LoadLocalMuteSettings();
    EXPECT_EQ(Source(Music1).outputGroup->Gain(), 0);
    EXPECT_EQ(Source(Effects).outputGroup->Gain(), 1);
    Audio().SetMute(AudioChannelEnum::Music, false);
    EXPECT_EQ(Mixer().GetFloat("MusicVolume"), MusicDecibels);
}

TEST_F(AudioServiceTest, FirstMusicStartsAtOnceAndTheNextCrossFades)
{
    Audio().PlayMusic(Sound("first", 1));
    Step(2);
    EXPECT_EQ(Source(Music1).volume, 1);

    const auto second = Sound("second", 1);
    second->audioElement->Volume = 0.5f;
    Audio().PlayMusic(second);
    RunFor(1.5);
    EXPECT_TRUE(Source(Music1).IsPlaying());
    // Half way through the fade the old music has dropped from 1 to 0.5, and the new one has
    // reached half of its own 0.5, which is 0.25.
    EXPECT_NEAR(Source(Music1).volume, 0.5f, 0.02f);
    EXPECT_NEAR(Source(Music2).volume, 0.25f, 0.02f);
    RunFor(2);
    EXPECT_FALSE(Source(Music1).IsPlaying());
    EXPECT_EQ(Source(Music2).volume, 0.5f);

    Audio().Pause();
    EXPECT_FALSE(Source(Music2).IsPlaying());
    Audio().Resume();
    EXPECT_TRUE(Source(Music2).IsPlaying());
}

TEST_F(AudioServiceTest, ContainersPlayOneAllOrNoneOfTheirElements)
{
    const auto random = std::make_shared<RandomAudioContainer>();
    const auto multiple = std::make_shared<MultipleAudioContainer>();
    // A null container and containers without elements have to pass through all three play calls
    // without starting anything.
    for (const AudioContainerPtr& empty :
         std::vector<AudioContainerPtr>{nullptr, random, multiple, std::make_shared<SimpleAudioContainer>()}) {
        Audio().PlayAudio(empty);
        Audio().PlayMusic(empty);
        Audio().PlaySoundOnLoopingChannel(empty);
    }
    Step(2);
    EXPECT_FALSE(Source(Effects).IsPlaying());

    random->audioElements = multiple->audioElements = {*Sound("a")->audioElement, *Sound("b")->audioElement};
    Audio().PlayAudio(multiple);
    Step(2);
    Audio().PlayAudio(random);
    // The multiple container adds both of its elements and the random one adds a single pick, so
    // three clips play together.
    EXPECT_EQ(Source(Effects).PlayingClips().size(), 2u + 1u);
}

TEST_F(AudioServiceTest, ANewLoopingSoundEndsTheFadeOutOfTheOldOne)
{
    Audio().PlaySoundOnLoopingChannel(Sound("wind", 60));
    RunFor(4);
    Audio().StopLoopingChannel();
    RunFor(1);
    EXPECT_LT(Source(Looping).volume, 0.9f);
    // Starts one second into the fade-out. If that fade went on, the new sound would be turned
    // down with the old one and could not stand at full volume later.
    Audio().PlaySoundOnLoopingChannel(Sound("birds", 60));
    RunFor(4);
    ASSERT_EQ(Source(Looping).PlayingClips().size(), 1u);
    EXPECT_EQ(Source(Looping).PlayingClips()[0]->Name, "birds");
    EXPECT_EQ(Source(Looping).volume, 1);
}

TEST_F(AudioServiceTest, AudioEventSoundsOnAPressAndOnSwitchingOn)
{
    SceneObject& object = SceneObject::Create("Option");
    auto& toggle = object.AddComponent<Toggle>();
    toggle.SetIsOn(false);
    Signal<> pressed;
    auto& event = object.AddComponent<AudioEvent>();
    event.onTapSound = event.disableSound = Sound("tap");
    event.toggle = &toggle;
    event.SetButton(toggle, pressed);
    Step();

    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    pressed.Emit();
    Step(2);
    // Switching on, switching off and pressing make three actions but only two clips.
    EXPECT_EQ(Source(Effects).PlayingClips().size(), 2u);
    LoadMainScene();
}

} // namespace

} // namespace Testing
