/*
 * Empties its object, then has the factory build the chest's view there. Once that has loaded, the
 * view gets its perspective values before the caller's callback runs, so the caller finds them
 * already set.
 */
#include "game/ui/widgets/ChestWidget.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "game/features/chest/view/ChestView.h"
#include "game/features/chest/view/ChestViewFactory.h"

namespace Zavrinto::Game {

using namespace Engine;

void ChestWidget::Init(const ChestVO& chest, Callback<Game::ChestView&> onLoaded)
{
    for (SceneObject* child : Object().Children())
        child->Destroy();

    const auto finish = [this, onLoaded](Game::ChestView& view) {
        Require(view.UIPerspectiveRenderer(), "The chest's perspective renderer").SetValues(chestPerspectiveValues);
        onLoaded(view);
    };
    _chestView = &_chestFactory->Create(chest, Object(), {this, finish});
}

} // namespace Zavrinto::Game
