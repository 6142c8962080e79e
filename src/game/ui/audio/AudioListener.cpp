/*
 * Translates hub messages into calls on two audio services: one-off effects go to the audio
 * service, looping background sounds to the ambient one. Initialize makes all the subscriptions,
 * and from then on the handlers run as messages arrive and keep no state of their own. Loading a
 * city replaces the ambience, loading a quarter adds a loop to it, and a message about the
 * properties in the camera's view replaces it again. Opening an ad pauses the audio service and
 * closing it resumes it.
 */
#include "game/ui/audio/AudioListener.h"

#include "game/design/LocaHelper.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/features/ads/AdsMessages.h"
#include "game/features/building/BuildingMessages.h"
#include "game/features/city/CityStateMessages.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/city/view/CityInteractionMessages.h"
#include "game/features/idle/IdleMessages.h"
#include "game/features/loot/SpawnLootFeedbackMessage.h"
#include "game/features/managers/ManagerMessages.h"
#include "game/features/player/PlayerInfoMessages.h"
#include "game/features/quarter/QuarterStateMessages.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/network/wire/WireEnum.h"
#include "game/shell/DPL.h"
#include "game/world/camera/CityCameraMessages.h"
#include "schema/gamedesign-enums.pb.h"

namespace Zavrinto::Game {

using namespace Modules;

AudioListener::AudioListener(Core::IMessageHubService& messageHubService, IAudioService& audioService,
                             IAmbientAudioService& ambientAudioService, AudioAssetCatalogue& catalogue,
                             AudioFactory& audioFactory)
    : _messageHubService(messageHubService),
      _audioService(audioService),
      _ambientAudioService(ambientAudioService),
      _catalogue(catalogue),
      _audioFactory(audioFactory)
{}

void AudioListener::Initialize()
{
    SubscribeEffects();
    SubscribeAmbience();
    _messageHubService.Subscribe<AdsMessages::AdOpenedMessage>(this, [this] { _audioService.Pause(); });
    _messageHubService.Subscribe<AdsMessages::AdClosedMessage>(this, [this] { _audioService.Resume(); });
}

// For messages whose content does not matter. The lambda holds its own copy of the pointer, taken
// when it subscribes, so a sound swapped in the catalogue later would not be heard here.
template <class Message>
void AudioListener::PlayOn(const AudioContainerPtr& sound)
{
    _messageHubService.Subscribe<Message>(this, [this, sound] { _audioService.PlayAudio(sound); });
}

void AudioListener::SubscribeEffects()
{
    _messageHubService.Subscribe<SpawnLootFeedbackMessage>(this, [this](const SpawnLootFeedbackMessage& message) {
        // Loot without a feedback resource stays silent, but a resource whose definition is null
        // does not: GetResourceSound then answers with Sfx_NotFound.
        if (message.LootFeedbackResource)
            _audioService.PlayAudio(_audioFactory.GetResourceSound(message.LootFeedbackResource->Definition()));
    });
    using LevelChanged = BuildingMessages::BuildingLevelChangedMessage;
    _messageHubService.Subscribe<LevelChanged>(this, [this](const LevelChanged& message) {
        // One message serves both cases, so a newly placed building plays its own sound and not
        // the upgrade sound as well.
        _audioService.PlayAudio(message.BuildingPlaced ? _catalogue.Sfx_BuildingPlaced
                                                       : _catalogue.Sfx_BuildingUpgraded);
    });
    PlayOn<IdleMessages::BuildingMilestoneReachedMessage>(_catalogue.Sfx_MilestoneReached);
    PlayOn<IdleMessages::ProductionAutomatedMessage>(_catalogue.Sfx_ProductionAutomated);
    PlayOn<ManagerMessages::ManagerUnlockedMessage>(_catalogue.Sfx_ManagerUnlocked);
    PlayOn<ManagerMessages::ManagerUpgradedMessage>(_catalogue.Sfx_UpgradeManager);
    PlayOn<PlayerInfoMessages::LevelUpStarted>(_catalogue.Sfx_Levelup);
    PlayOn<CityInteractionMessages::TapQuarterMessage>(_catalogue.Sfx_QuarterTap);
}

void AudioListener::SubscribeAmbience()
{
    _messageHubService.Subscribe<CityStateMessages::CityLoadingComplete>(
        this, [this] { ChangeAmbience(_catalogue.Sfx_CityAmbient); });
    _messageHubService.Subscribe<QuarterStateMessages::QuarterLoadingComplete>(this,
                                                                               &AudioListener::AddQuarterAmbience);
    using PropertiesInView = CityCameraMessages::PropertiesInCameraView;
    _messageHubService.Subscribe<PropertiesInView>(this, [this](const PropertiesInView& message) {
        ChangeAmbience(message.IsInView ? _catalogue.Sfx_PropertyAmbient : _catalogue.Sfx_CityAmbient);
    });
}

void AudioListener::ChangeAmbience(const AudioContainerPtr& sound)
{
    // The stop must come first: after the start it would end the new sound too, and without it the
    // old loops would play on beneath the new one.
    _ambientAudioService.StopAllLoopingSound();
    _ambientAudioService.PlayLoopingSound(sound, 0, 0);
}

void AudioListener::AddQuarterAmbience()
{
    const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
    // With no quarter selected when loading completes, the ambience stays as it is.
    if (!quarter)
        return;

    // An entry under the translated name belongs to that language; one under the member's name serves all others.
    const QuarterCategoryEnumDTO category = quarter->QuarterDefinition->GetCategory();
    AudioContainerPtr sound = _catalogue.GetQuarterAudioByCategory(LocaHelper::GetQuarterCategory(category));
    if (!sound)
        sound = _catalogue.GetQuarterAudioByCategory(Wire::MemberName(category));
    // Unlike ChangeAmbience, this stops nothing first: the quarter's sound joins the loops already
    // playing instead of replacing them.
    _ambientAudioService.PlayLoopingSound(sound, 0, 0);
}

} // namespace Zavrinto::Game
