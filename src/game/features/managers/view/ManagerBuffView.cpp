/*
 * Fills the icon and multiplier labels for one buff, and shows or hides their container as a
 * whole.
 */
#include "game/features/managers/view/ManagerBuffView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/icons/IconFactory.h"

namespace Zavrinto::Game {

void ManagerBuffView::SetData(BuffTypesEnum type, int current, std::optional<int> next)
{
    buffTypeImage->SetSprite(_iconFactory->GetBuffTypeIcon(type));
    // A current value of 2 reads "x2"; a next value of 3 puts "x3" on the second label.
    currentMultiplier->SetText(fmt::format("x{}", current));
    if (next)
        upgradeMultiplierText->SetText(fmt::format("x{}", *next));
}

void ManagerBuffView::SetVisibility(bool visible)
{
    container->SetActive(visible);
}

} // namespace Zavrinto::Game
