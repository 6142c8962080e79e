/*
 * Gives the particle systems and trails below an object one sorting order, taken once at start
 * from the root canvas plus an offset: 10 with an offset of 5 gives 15. Without a canvas above, it
 * logs an error and leaves their orders alone.
 */
#include "game/ui/widgets/AdjustParticleRenderOrderToCurrentCanvas.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/integration/logger/LoggerGame.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Game {

using namespace Engine;

void AdjustParticleRenderOrderToCurrentCanvas::Start()
{
    const auto* canvas = Object().GetComponentInParent<Canvas>();
    if (!canvas) {
        Core::CoreLogger::Error(LoggerGame::Game_Error,
                                "AdjustParticleRenderOrderToCurrentCanvas had no canvas in root.");
        return;
    }

    const int order = canvas->RootCanvas().SortingOrder() + additionalSortingOrder;
    // Inactive ones are included, since this runs once and they may be shown later.
    for (auto* particles : Object().GetComponentsInChildren<ParticleSystem>(Inactive::Include))
        particles->sortingOrder = order;
    for (auto* trail : Object().GetComponentsInChildren<TrailRenderer>(Inactive::Include))
        trail->sortingOrder = order;
}

} // namespace Zavrinto::Game
