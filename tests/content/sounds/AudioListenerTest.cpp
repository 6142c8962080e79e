/*
 * Tests which sound belongs to which game event. Messages are published on the hub, an
 * AudioListener under test reacts to them, and recording services take the place of the real ones
 * so that the result can be compared with the catalogue. One recorder holds the loops that are
 * running, the other the effects in the order they were played.
 */
#include "game/ui/audio/AudioListener.h"
#include "game/design/DesignIds.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/ads/AdsMessages.h"
#include "game/features/building/BuildingMessages.h"
#include "game/features/city/view/CityInteractionMessages.h"
#include "game/features/idle/IdleMessages.h"
#include "game/features/managers/ManagerMessages.h"
#include "game/features/player/PlayerInfoMessages.h"
#include "game/features/quarter/QuarterStateMessages.h"
#include "game/world/camera/CityCameraMessages.h"
#include "tests/content/support/ViewTest.h"

namespace Testing {

namespace {

using namespace Engine;
using namespace Zavrinto::Game;
using Zavrinto::Modules::AudioContainerPtr;

// Holds the present state, not a history: a stopped loop disappears from the list. Comparing it
// with a list of one sound therefore proves both that the new loop began and that the former one
// ended. Stopping a sound that is not playing changes nothing, and one stop removes every entry of
// that sound.
class RecordingAmbience final : public IAmbientAudioService {
public:
    void PlayLoopingSound(const AudioContainerPtr& sound, float, float) override { Loops.push_back(sound); }
    void StopLoopingSound(const AudioContainerPtr& sound) override { std::erase(Loops, sound); }
    void StopAllLoopingSound() override { Loops.clear(); }

    std::vector<AudioContainerPtr> Loops;
};

/// Notes each effect it plays, and each pause and resume.
class RecordingAudio final : public Zavrinto::Modules::IAudioService {
public:
    void LoadLocalMuteSettings() override {}
    void PlayAudio(const AudioContainerPtr& container) override { Played.push_back(container); }
    void PlayMusic(const AudioContainerPtr&) override {}
    void StopMusic() override {}
    void Pause() override { Said += "pause "; }
    void Resume() override { Said += "resume "; }
    void PlaySoundOnLoopingChannel(const AudioContainerPtr&) override {}
    void StopLoopingChannel() override {}
    void EnableAudio(bool) override {}
    void SetMute(Zavrinto::Modules::AudioChannelEnum, bool) override {}
    bool IsMuted(Zavrinto::Modules::AudioChannelEnum) const override { return false; }

    std::vector<AudioContainerPtr> Played;
    // Each word ends with a space, so an ad that opens and closes gives "pause resume " with the
    // last space included.
    std::string Said;
};

// Starts the views in the constructor, so the catalogue, the factory and the sample definitions
// are there when a test body begins.
class AudioListenerTest : public ViewTest {
protected:
    AudioListenerTest() { StartViews(); }

    AudioAssetCatalogue& Sounds() { return Get<AudioAssetCatalogue>(); }
};

// Covers the special cases by id: currencies, a manager card, a manager, and a resource without a
// sound of its own, which gets Sfx_NotFound rather than null.
TEST_F(AudioListenerTest, EachResourceHasItsSound)
{
    const std::pair<const char*, AudioContainerPtr> cases[] = {
        {ResourceConstants::Premium, Sounds().Sfx_CollectDiamonds},
        {ResourceConstants::SoftCurrency, Sounds().Sfx_CollectCoins},
        {"resource.card_test_01", Sounds().Sfx_CollectManagerCard},
        {"resource.manager_test_01", Sounds().Sfx_ManagerUnlocked},
        {ResourceConstants::UnlockShop, Sounds().Sfx_NotFound},
    };
    for (const auto& [id, sound] : cases)
        EXPECT_EQ(Get<AudioFactory>().GetResourceSound(Definition<ResourceDefinition>(id)), sound) << id;
}

TEST_F(AudioListenerTest, TheAmbienceFollowsWhatIsInView)
{
    // Declared before the listener and so destroyed after it, which keeps the recorder alive for
    // as long as the listener can use it.
    RecordingAmbience ambience;
    AudioListener listener(Hub(), Get<Zavrinto::Modules::IAudioService>(), ambience, Sounds(), Get<AudioFactory>());
    listener.Initialize();

    // The loop is chosen by the category of the loaded quarter, here the sample's
    // CommercialQuarter.
    Hub().Publish(QuarterStateMessages::QuarterLoadingComplete{});
    EXPECT_EQ(ambience.Loops, std::vector{Sounds().GetQuarterAudioByCategory("CommercialQuarter")});
    Hub().Publish(CityCameraMessages::PropertiesInCameraView{.IsInView = true});
    EXPECT_EQ(ambience.Loops, std::vector{Sounds().Sfx_PropertyAmbient});
    // Leaving the properties leads to the city ambience, not back to the quarter's loop that
    // played before them.
    Hub().Publish(CityCameraMessages::PropertiesInCameraView{.IsInView = false});
    EXPECT_EQ(ambience.Loops, std::vector{Sounds().Sfx_CityAmbient});
}

// Publishes eight messages and expects eight effects in the same order, so an effect that is
// missing, doubled or out of turn fails the comparison.
TEST_F(AudioListenerTest, WhatHappensIsHeardAndAnAdSilencesEverything)
{
    RecordingAmbience ambience;
    RecordingAudio audio;
    AudioListener listener(Hub(), audio, ambience, Sounds(), Get<AudioFactory>());
    listener.Initialize();

    // Both messages raise the level by 1. The flag alone makes the first one sound like a
    // placement and the second like an upgrade.
    Hub().Publish(BuildingMessages::BuildingLevelChangedMessage{.LevelChange = 1, .BuildingPlaced = true});
    Hub().Publish(BuildingMessages::BuildingLevelChangedMessage{.LevelChange = 1});
    Hub().Publish(IdleMessages::BuildingMilestoneReachedMessage{.Quarter = Quarter});
    Hub().Publish(IdleMessages::ProductionAutomatedMessage{.Quarter = Quarter});
    Hub().Publish(ManagerMessages::ManagerUnlockedMessage{});
    Hub().Publish(ManagerMessages::ManagerUpgradedMessage{});
    Hub().Publish(PlayerInfoMessages::LevelUpStarted{});
    Hub().Publish(CityInteractionMessages::TapQuarterMessage{});
    const std::vector expected{Sounds().Sfx_BuildingPlaced,   Sounds().Sfx_BuildingUpgraded,
                               Sounds().Sfx_MilestoneReached, Sounds().Sfx_ProductionAutomated,
                               Sounds().Sfx_ManagerUnlocked,  Sounds().Sfx_UpgradeManager,
                               Sounds().Sfx_Levelup,          Sounds().Sfx_QuarterTap};
    EXPECT_EQ(audio.Played, expected);
    // The comparison above would also hold if a catalogue entry were null on both sides, so the
    // sounds themselves are checked here.
    EXPECT_TRUE(std::ranges::none_of(audio.Played, [](const auto& sound) { return !sound; }));

    Hub().Publish(AdsMessages::AdOpenedMessage{});
    Hub().Publish(AdsMessages::AdClosedMessage{});
    EXPECT_EQ(audio.Said, "pause resume ");
}

} // namespace

} // namespace Testing
