/*
 * Keeps a graphic's mesh and rebuilds it lazily: setters and size changes only mark it dirty, and
 * GetMesh fills it and then passes it through the object's mesh effects. Coming and going also
 * invalidates the CanvasTree, which lists the active graphics, and the layout around the
 * rectangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/drawing/GraphicGeometry.h"

namespace Engine {

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

Canvas* Graphic::GetCanvas() const
{
    return Object().GetComponentInParent<Canvas>();
}

void Graphic::SetColor(Color color)
{
    if (std::exchange(_color, color) != color)
        SetVerticesDirty();
}

void Graphic::SetLayoutDirty()
{
    // There is no rectangle before OnAttached, yet setters may already be called then.
    if (_rect)
        _rect->MarkLayoutDirty();
}

const VertexHelper& Graphic::GetMesh()
{
    if (!_mesh)
        _mesh = std::make_unique<VertexHelper>();
    if (!_verticesDirty)
        return *_mesh;
    // Cleared before the mesh is filled, so that a call to SetVerticesDirty during the build leads
    // to another build at the next GetMesh.
    _verticesDirty = false;

    ++_meshVersion;
    _mesh->Clear();
    RunGuarded(
        [this] {
            OnPopulateMesh(*_mesh);
            // Saves the component search once a look has found no effects; MeshEffect::OnAttached
            // clears the flag. Disabled effects count as found, so enabling one later needs no new
            // look.
            if (_effectsLookedFor && !_hasEffects)
                return;
            const std::vector<MeshEffect*> effects = Object().GetComponents<MeshEffect>();
            _effectsLookedFor = true;
            _hasEffects = !effects.empty();
            for (MeshEffect* effect : effects) {
                if (effect->IsEnabled())
                    effect->ModifyMesh(*_mesh);
            }
        },
        this);
    return *_mesh;
}

void Graphic::OnPopulateMesh(VertexHelper& mesh)
{
    mesh.AddQuad(_rect->GetRect(), {0, 0, 1, 1}, _color);
}

void Graphic::OnAttached()
{
    _effectsLookedFor = false;
    _rect = &RectTransform::Of(Object());
    _rect->DimensionsChanged.Add(this, &Graphic::SetVerticesDirty);
}

void Graphic::OnEnable()
{
    CanvasTree::Invalidate();
    SetLayoutDirty();
}

void Graphic::OnDisable()
{
    CanvasTree::Invalidate();
    SetLayoutDirty();
}

} // namespace Engine
