#include "game/ui/audio/AudioListener.h"
#include "game/design/DesignIds.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/quarter/QuarterStateMessages.h"
#include "game/world/camera/CityCameraMessages.h"
#include "tests/content/support/ViewTest.h"

namespace Testing {

namespace {

using namespace Engine;
using namespace Zavrinto::Game;
using Zavrinto::Modules::AudioContainerPtr;

class RecordingAmbience final : public IAmbientAudioService {
public:
    void PlayLoopingSound(const AudioContainerPtr& sound, float, float) override { Loops.push_back(sound); }
    void StopLoopingSound(const AudioContainerPtr& sound) override { std::erase(Loops, sound); }
    void StopAllLoopingSound() override { Loops.clear(); }

    std::vector<AudioContainerPtr> Loops;
};

class AudioListenerTest : public ViewTest {
protected:
    AudioListenerTest() { StartViews(); }

    AudioAssetCatalogue& Sounds() { return Get<AudioAssetCatalogue>(); }
};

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
    RecordingAmbience ambience;
    AudioListener listener(Hub(), Get<Zavrinto::Modules::IAudioService>(), ambience, Sounds(), Get<AudioFactory>());
    listener.Initialize();

    Hub().Publish(QuarterStateMessages::QuarterLoadingComplete{});
    EXPECT_EQ(ambience.Loops, std::vector{Sounds().GetQuarterAudioByCategory("CommercialQuarter")});
    Hub().Publish(CityCameraMessages::PropertiesInCameraView{.IsInView = true});
    EXPECT_EQ(ambience.Loops, std::vector{Sounds().Sfx_PropertyAmbient});
    Hub().Publish(CityCameraMessages::PropertiesInCameraView{.IsInView = false});
    EXPECT_EQ(ambience.Loops, std::vector{Sounds().Sfx_CityAmbient});
}

} // namespace

} // namespace Testing
