#pragma once

#include "engine/assets/Assets.h"

namespace Zavrinto::Game {

/// The addresses at which content registers the templates of the world's views. The main context owns it.
struct TemplateCatalogue {
    Engine::AssetReference BuildingView{"World/BuildingView"};
    Engine::AssetReference QuarterView{"World/QuarterView"};
    Engine::AssetReference PropertyView{"World/PropertyView"};
    Engine::AssetReference StructureView{"World/StructureView"};
    Engine::AssetReference QuarterUpgradeNotificationView{"World/QuarterUpgradeNotificationView"};
    Engine::AssetReference ChestView{"World/ChestView"};
};

} // namespace Zavrinto::Game
