/*
 * Puts a manager's portrait, building icon, rarity background and name on the view. The SetData
 * that takes only a definition looks up the two sprites and hands over to the other, which does
 * the drawing.
 */
#include "game/features/managers/view/ManagerProfileView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/design/LocaHelper.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/ui/icons/ColorConfigurations.h"
#include "game/ui/icons/IconFactory.h"
#include "game/ui/icons/UiConfigurationFactory.h"

namespace Zavrinto::Game {

using namespace Engine;

void ManagerProfileView::SetData(SpritePtr portraitSprite, SpritePtr buildingSprite, const ManagerDefinition& manager)
{
    portrait->SetSprite(std::move(portraitSprite));
    buildingIcon->SetSprite(std::move(buildingSprite));
    background->SetSprite(_uiConfigurationFactory->RarityBackgroundConfiguration().GetRarityBackground(manager.Rarity));
    if (nameText)
        nameText->SetText(LocaHelper::GetManagerName(manager));
}

void ManagerProfileView::SetData(const ManagerDefinition& manager)
{
    SetData(_iconFactory->GetManagerPortrait(manager), _iconFactory->GetBuildingIcon(manager.BuildingType), manager);
}

void ManagerProfileView::SetLocked(bool isLocked)
{
    const Color silhouette = _uiConfigurationFactory->UiElementColorConfiguration().MangerPortraitSilhouetteColor.Color;
    // White is set explicitly for an unlocked manager, because a view that is used again may still
    // have the silhouette colour from a locked one.
    portrait->SetColor(isLocked ? silhouette : Colors::White);
}

} // namespace Zavrinto::Game
