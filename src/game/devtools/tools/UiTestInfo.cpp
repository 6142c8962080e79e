#include "game/devtools/tools/UiTestInfo.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace Zavrinto::Game {

const Core::UiLayerDefinition& UiTestInfo::DefaultLayer()
{
    // The game is portrait, so the reference stands upright.
    static const Core::UiLayerDefinition layer("DefaultLayer", 0, {1080, 1920}, 1.0f,
                                               Engine::RenderMode::ScreenSpaceOverlay,
                                               Engine::ScreenMatchMode::MatchWidthOrHeight);
    return layer;
}

} // namespace Zavrinto::Game
