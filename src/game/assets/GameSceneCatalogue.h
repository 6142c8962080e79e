/*
 * Fixes, as default member values, the addresses under which the city, quarter and property scenes
 * and nine tutorial scenes are looked up. Nothing here loads or checks them, so a changed string
 * compiles and shows its effect only once the scene is requested. Change an address together with
 * its registration in the content, as the two have to match exactly.
 */
#pragma once

#include "engine/assets/Assets.h"

namespace Zavrinto::Game {

/// The addresses at which content registers the SceneDefinitions that join the main scene. The main context owns it.
struct GameSceneCatalogue {
    Engine::AssetReference CityScene{"Scenes/City"};
    Engine::AssetReference QuarterScene{"Scenes/Quarter"};
    Engine::AssetReference PropertyScene{"Scenes/Property"};
    Engine::AssetReference FirstQuarterTutorialScene{"Scenes/FirstQuarterTutorial"};
    Engine::AssetReference SecondQuarterTutorialScene{"Scenes/SecondQuarterTutorial"};
    Engine::AssetReference UpgradeFirstManagerTutorialScene{"Scenes/UpgradeFirstManagerTutorial"};
    Engine::AssetReference BusinessQuarterUnlockTutorialScene{"Scenes/BusinessQuarterUnlockTutorial"};
    Engine::AssetReference BusinessQuarterIntroductionTutorialScene{"Scenes/BusinessQuarterIntroductionTutorial"};
    Engine::AssetReference PrestigeTutorialScene{"Scenes/PrestigeTutorial"};
    Engine::AssetReference PlayersAreaTutorialScene{"Scenes/PlayersAreaTutorial"};
    Engine::AssetReference BeachPropertyTutorialScene{"Scenes/BeachPropertyTutorial"};
    Engine::AssetReference RetentionLootboxTutorialScene{"Scenes/RetentionLootboxTutorial"};
};

} // namespace Zavrinto::Game
