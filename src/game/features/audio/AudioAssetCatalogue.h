#pragma once

#include "modules/audio/IAudioService.h"

#include <string>
#include <string_view>
#include <vector>

namespace Zavrinto::Game {

/// The game's sounds by name. Content fills it, and the main context holds it.
struct AudioAssetCatalogue {
    /// Where content registers it with Engine::Assets.
    static constexpr char Address[] = "Catalogues/Audio";

    using Sound = Modules::AudioContainerPtr;

    struct SoundTuple {
        std::string DefinitionId;
        Sound Sfx;
    };

    Sound Music_City;
    Sound Music_Quarter;
    Sound Sfx_QuarterAmbient;
    Sound Sfx_CityAmbient;
    Sound Sfx_PropertyAmbient;
    Sound Sfx_BuildingPlaced;
    Sound Sfx_BuildingUpgraded;
    Sound Sfx_ButtonTap;
    Sound Sfx_CollectBusinessCard;
    Sound Sfx_CollectCash;
    Sound Sfx_CollectCoins;
    Sound Sfx_CollectDiamonds;
    Sound Sfx_CollectManagerCard;
    Sound Sfx_CollectXP;
    Sound Sfx_ManagerUnlocked;
    Sound Sfx_MilestoneReached;
    Sound Sfx_QuarterCompleted;
    Sound Sfx_QuarterTap;
    Sound Sfx_QuestClaimed;
    Sound Sfx_Reward;
    Sound Sfx_RewardUnwrap;
    Sound Sfx_SlideIn;
    Sound Sfx_TabTap;
    Sound Sfx_NotFound;
    Sound Sfx_BuildingPlacedFirstTime;
    Sound Sfx_UpgradeManager;
    Sound Sfx_ProductionAutomated;
    Sound Sfx_Levelup;
    /// By the category's member name, such as "BusinessQuarter".
    std::vector<SoundTuple> QuartersAmbient;
    std::vector<SoundTuple> PropertiesAmbient;

    /// Both ignore case, and give null for an id that is not listed.
    Sound GetQuarterAudioByCategory(std::string_view id) const;
    Sound GetPropertyAudio(std::string_view id) const;
};

} // namespace Zavrinto::Game
