/*
 * Waits for the end of the frame, so that layout changes made during it are included, then
 * rebuilds the object's RectTransform if it has one.
 */
#include "game/ui/widgets/ForceRebuildLayoutImmediate.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Zavrinto::Game {

using namespace Engine;

Routine ForceRebuildLayoutImmediate::RebuildAtEndOfFrame()
{
    co_yield WaitForEndOfFrame{};
    if (auto* rect = Object().GetComponent<RectTransform>())
        LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

} // namespace Zavrinto::Game
