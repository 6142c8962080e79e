/*
 * Switches the highlight object and the label's font material together from one flag, while the
 * label's wording is set separately, in either order.
 */
#include "game/ui/widgets/UpgradeProgressBar.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace Zavrinto::Game {

void UpgradeProgressBar::SetIsUpgradable(bool upgradable)
{
    isUpgradableBackground->SetActive(upgradable);
    upgradableText->SetFontMaterial(upgradable ? upgradeableFontMaterial : notUpgradableFontMaterial);
}

void UpgradeProgressBar::SetUpgradableText(std::string text)
{
    upgradableText->SetText(std::move(text));
}

} // namespace Zavrinto::Game
