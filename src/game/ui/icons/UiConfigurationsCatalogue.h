#pragma once

#include "engine/assets/Assets.h"

namespace Zavrinto::Game {

/// Where content registers the colour configurations. The main context holds it.
struct UiConfigurationsCatalogue {
    Engine::AssetReference ManagerRarityColorConfiguration{"Colors/ManagerRarity"};
    Engine::AssetReference NumberColorConfiguration{"Colors/Numbers"};
    Engine::AssetReference UiElementColorConfiguration{"Colors/UiElements"};
    Engine::AssetReference RarityBackgroundConfiguration{"Colors/RarityBackgrounds"};
};

} // namespace Zavrinto::Game
