/*
 * Ties an effect to its object's graphic: attaching has the graphic look for effects again, and
 * SetVerticesDirty passes on requests for a rebuild.
 */
#include "engine/ui/MeshEffect.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace Engine {

Graphic* MeshEffect::GetGraphic() const
{
    return Object().GetComponent<Graphic>();
}

void MeshEffect::OnAttached()
{
    if (Graphic* graphic = GetGraphic())
        graphic->_effectsLookedFor = false;
}

void MeshEffect::SetVerticesDirty() const
{
    if (Graphic* graphic = GetGraphic())
        graphic->SetVerticesDirty();
}

} // namespace Engine
