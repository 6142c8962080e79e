#pragma once

#include "engine/text/TextStyle.h"
#include "game/ui/widgets/DefaultProgressBar.h"

namespace Zavrinto::Game {

/// A progress bar that lights up, with a second label, while an upgrade is possible.
class UpgradeProgressBar : public DefaultProgressBar {
public:
    Engine::Handle<Engine::SceneObject> isUpgradableBackground;
    Engine::Handle<Engine::Text> upgradableText;
    Engine::FontMaterial notUpgradableFontMaterial;
    Engine::FontMaterial upgradeableFontMaterial;

    void SetIsUpgradable(bool upgradable);
    void SetUpgradableText(std::string text);
};

} // namespace Zavrinto::Game
