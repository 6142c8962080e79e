/*
 * Fits a chest graphic into the UI: it moves the graphic to the UI layer, then keeps the two
 * components found on its root for the accessors.
 */
#include "game/features/chest/view/ChestView.h"

#include "engine/scene/Layers.h"
#include "game/features/chest/view/RewardChestAnimatorView.h"
#include "game/ui/widgets/UIPerspectiveRenderer.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

void MoveActiveObjectsToUiLayer(SceneObject& object)
{
    object.SetLayer(Layers::UI);
    for (SceneObject* child : object.Children()) {
        // An inactive child is skipped together with its subtree, so those objects keep the layer
        // they had.
        if (child->IsActiveSelf())
            MoveActiveObjectsToUiLayer(*child);
    }
}

} // namespace

void ChestView::SetChestGraphics(SceneObject& graphics)
{
    MoveActiveObjectsToUiLayer(graphics);
    _chestAnimatorView = graphics.GetComponent<RewardChestAnimatorView>();
    _uiPerspectiveRenderer = graphics.GetComponent<Game::UIPerspectiveRenderer>();
}

} // namespace Zavrinto::Game
