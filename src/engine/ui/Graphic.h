#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

class Canvas;
class Material;
class RectTransform;
class Sprite;
class VertexHelper;
struct GraphicGeometry;

/// Base of whatever a canvas draws or a pointer can hit. Its mesh is rebuilt only after SetVerticesDirty, and only
/// when it is about to be drawn.
class Graphic : public Component {
public:
    Graphic();
    ~Graphic() override;

    RectTransform& GetRectTransform() const { return *_rect; }
    /// The nearest canvas on or above its object, or null.
    Canvas* GetCanvas() const;

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
    /// Multiplies the finished mesh without rebuilding it: for a control's pressed or disabled look.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    /// Null for the plain UI material. Changes to a material show by themselves; see UiMaterials.h.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    /// Whether pointers hit its rectangle, however transparent it is.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    /// How far beyond its rectangle it is still hit.
    float RaycastMargin() const { return _raycastMargin; }
    void SetRaycastMargin(float margin) { _raycastMargin = margin; }

    void SetVerticesDirty() { _verticesDirty = true; }
    void SetLayoutDirty();
    /// The mesh after the object's mesh effects, rebuilt now if it is out of date.
    const VertexHelper& GetMesh();
    /// How often the mesh has been built.
    int MeshVersion() const { return _meshVersion; }
    /// What vertices without a picture of their own are painted with; null for plain colour.
    virtual const Sprite* MainSprite() const { return nullptr; }

protected:
    /// Fills an empty mesh; by default with the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& mesh);

    // Overrides call these.
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasBatcher;
    friend class MeshEffect;

    Handle<RectTransform> _rect;
    std::shared_ptr<Material> _material;
    std::unique_ptr<VertexHelper> _mesh;
    std::unique_ptr<GraphicGeometry> _geometry;
    Color _color;
    Color _tint;
    float _raycastMargin = 0;
    int _meshVersion = 0;
    bool _raycastTarget = true;
    bool _verticesDirty = true;
    /// Whether its object was looked over for mesh effects since one was last added, and had any. One that is
    /// removed is noticed at the next look.
    bool _effectsLookedFor = false;
    bool _hasEffects = false;
};

/// Catches pointers and draws nothing.
class HitArea : public Graphic {
protected:
    void OnPopulateMesh(VertexHelper&) override {}
};

} // namespace Engine
