/*
 * Writes the number even while the badge is hidden; by default 3 shows it, and 0 or less hides it.
 */
#include "game/ui/widgets/BadgeView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace Zavrinto::Game {

void BadgeView::UpdateAmount(int amount, bool hideWhenZero)
{
    badgeNumberText->SetText(std::to_string(amount));
    badgeRoot->SetActive(amount > 0 || !hideWhenZero);
}

bool BadgeView::IsActive() const
{
    return badgeRoot->IsActiveSelf();
}

} // namespace Zavrinto::Game
