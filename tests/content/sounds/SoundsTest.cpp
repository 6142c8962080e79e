/*
 * Checks the synthesized sounds as raw samples, without playing them. One test walks through the
 * catalogue and looks at the length, loudness and ends of the clips; the other plays single notes
 * and measures their pitch by counting waves.
 */
#include "content/sounds/Sounds.h"
#include "content/sounds/Synthesizer.h"
#include "engine/audio/AudioClip.h"
#include "modules/audio/AudioContainer.h"
#include "tests/engine/support/TestEngine.h"

namespace Testing {

namespace {

using namespace Engine;
using namespace Zavrinto::Content;
using namespace Zavrinto::Modules;

using SoundsTest = EngineTest;

// Loads the clip by its address and checks it. A clip that is missing or has the wrong length ends
// this call but not the caller's loop, and the trace names the address.
void ExpectAudibleWithoutAClick(const AudioElement& element)
{
    SCOPED_TRACE(element.AudioClipReference.Address);
    const auto clip = Assets::Instance().Load<AudioClip>(element.AudioClipReference.Address);
    ASSERT_TRUE(clip);
    const std::vector<std::int16_t> samples = clip->MakeSamples();
    // Length times rate need not be a whole number, hence the tolerance of one sample.
    ASSERT_NEAR(samples.size(), clip->Length * clip->SampleRate, 1);
    // The peak has to pass about 5% of the 16-bit maximum of 32767, so a clip of silence or faint
    // noise fails.
    EXPECT_GT(std::ranges::max(samples), 1500);
    // A clip that loops jumps from its last sample to its first, and a large step there is heard
    // as a click. The subtraction is done in int, so it cannot overflow.
    EXPECT_LT(std::abs(samples.front() - samples.back()), 600);
}

TEST_F(SoundsTest, EverySoundIsThereAndAudible)
{
    // The sounds are listed by hand, so a new catalogue entry is tested once it is added here.
    const auto c = CreateAudioCatalogue();
    for (const AudioContainerPtr& sound : {c.Music_City,
                                           c.Music_Quarter,
                                           c.Sfx_QuarterAmbient,
                                           c.Sfx_CityAmbient,
                                           c.Sfx_PropertyAmbient,
                                           c.Sfx_BuildingPlaced,
                                           c.Sfx_BuildingUpgraded,
                                           c.Sfx_ButtonTap,
                                           c.Sfx_CollectBusinessCard,
                                           c.Sfx_CollectCash,
                                           c.Sfx_CollectCoins,
                                           c.Sfx_CollectDiamonds,
                                           c.Sfx_CollectManagerCard,
                                           c.Sfx_CollectXP,
                                           c.Sfx_ManagerUnlocked,
                                           c.Sfx_MilestoneReached,
                                           c.Sfx_QuarterCompleted,
                                           c.Sfx_QuarterTap,
                                           c.Sfx_QuestClaimed,
                                           c.Sfx_Reward,
                                           c.Sfx_RewardUnwrap,
                                           c.Sfx_SlideIn,
                                           c.Sfx_TabTap,
                                           c.Sfx_NotFound,
                                           c.Sfx_BuildingPlacedFirstTime,
                                           c.Sfx_UpgradeManager,
                                           c.Sfx_ProductionAutomated,
                                           c.Sfx_Levelup,
                                           c.GetQuarterAudioByCategory("businessquarter"),
                                           c.GetQuarterAudioByCategory("CommercialQuarter"),
                                           c.GetQuarterAudioByCategory("EntertainmentQuarter"),
                                           c.GetQuarterAudioByCategory("ProductionBuildingQueued")}) {
        ASSERT_TRUE(sound);
        // A random container would hand out one variant per call, so its elements are checked one
        // by one; other containers are asked for the element they would play.
        if (const auto* variants = dynamic_cast<const RandomAudioContainer*>(sound.get()))
            std::ranges::for_each(variants->audioElements, ExpectAudibleWithoutAClick);
        else
            ExpectAudibleWithoutAClick(*sound->GetAudioElementToPlay());
    }
}

TEST_F(SoundsTest, NotesAreInTune)
{
    // Rounded frequencies of equal temperament with A4 at 440: C5 is three semitones up, 440 *
    // 2^(3/12) = 523.25, and F#3 fifteen down, 440 * 2^(-15/12) = 185.0.
    for (const auto& [note, hertz] : {std::pair{"A4", 440}, {"C5", 523}, {"F#3", 185}}) {
        Synthesizer synth(1, Synthesizer::Ending::FadeOut);
        synth.Play({0.001f, {{1, 1, 1}}}, 0, 0, note);
        const std::vector<std::int16_t> samples = synth.Finish(1);
        int periods = 0;
        // Counts upward zero crossings, one per wave. Zero belongs to the lower side, so -5, 0, 7
        // counts once, at the step from 0 to 7.
        for (std::size_t index = 1; index < samples.size(); ++index)
            periods += samples[index - 1] <= 0 && samples[index] > 0;
        // Over one second the number of waves is the frequency. A wave cut off at either end may
        // shift it by one.
        EXPECT_NEAR(periods, hertz, 1) << note;
    }
}

} // namespace

} // namespace Testing
