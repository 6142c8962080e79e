/*
 * Fills a flying reward with its icon and amount, after the base class has taken the target and
 * the starting point.
 */
#include "game/features/chest/view/RewardChestFlyItemView.h"

#include "engine/ui/Text.h"
#include "game/ui/widgets/ResourceIconWidget.h"

namespace Zavrinto::Game {

void RewardChestFlyItemView::SetData(const Game::ResourceVO& resource, Engine::SceneObject& flyTarget,
                                     Engine::Vector2 canvasPoint)
{
    OpenChestFlyItemView::SetData(flyTarget, canvasPoint);
    // Kept as a copy, so the getter does not depend on the caller's object.
    _resourceVO = resource;
    resourceIconWidget->Init(resource, true);
    amountText->SetText(std::to_string(resource.Amount));
}

} // namespace Zavrinto::Game
