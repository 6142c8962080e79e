/*
 * Prepares the renderer once, then turns it on and off along with the view.
 */
#include "game/world/vegetation/MicroVegetationView.h"

#include "game/world/vegetation/MicroVegetationRenderer.h"
#include "game/world/vegetation/MicroVegetationSplatMap.h"

namespace Zavrinto::Game {

void MicroVegetationView::OnEnable()
{
    // Leaves _initialized false, so a renderer assigned later is still prepared at the next
    // enabling.
    if (!renderer)
        return;
    if (!_initialized) {
        _initialized = true;
        renderer->SetRenderOnlyOnUnveiledAreas(true);
        _originalSplatMap = renderer->splatMap;
        // Made once, so what was painted survives switching off and on.
        if (_originalSplatMap)
            renderer->splatMap = std::make_shared<MicroVegetationSplatMap>(*_originalSplatMap);
    }
    renderer->SetEnabled(true);
}

void MicroVegetationView::OnDisable()
{
    if (renderer)
        renderer->SetEnabled(false);
}

} // namespace Zavrinto::Game
