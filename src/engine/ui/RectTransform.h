#pragma once

#include "engine/core/Signal.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

#include <array>

namespace Engine {

class Camera;

/// Gives its object a rectangle that is anchored in the parent's. The object's local position is the pivot, and stays
/// in step with the anchored position whichever of the two is set. A new one is 100 by 100 and centred.
/// It works on inactive objects too.
class RectTransform final : public Component {
public:
    /// The object's rectangle, added when it has none.
    static RectTransform& Of(SceneObject& object);

    /// Null when the parent object has no rectangle.
    RectTransform* Parent() const { return _parentRect; }

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    /// From the pivot's place between the anchors to the pivot.
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    /// How much larger it is than the space between its anchors.
    Vector2 SizeDelta() const { return _sizeDelta; }
    /// From the lower left anchor to the lower left corner.
    Vector2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    /// From the upper right anchor to the upper right corner.
    Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }

    void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, _anchorMax); }
    void SetAnchorMax(Vector2 anchor) { SetAnchors(_anchorMin, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 delta);
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);
    /// Fills the parent but for a margin on every side.
    void Stretch(float margin = 0);
    /// Axis 0 is the width and 1 the height.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Anchors it to the parent's left (axis 0) or top (axis 1) edge, at that distance and with that size.
    void SetInsetAndSize(int axis, float inset, float size);

    Vector2 Size() const { return _size; }
    /// In the object's own space, where the pivot is the origin.
    Rect GetRect() const { return {-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y}; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    /// The box around this rectangle and its active descendants', in the space of `reference`.
    Bounds RelativeBounds(const SceneObject& reference) const;

    /// The camera that shows it; null under an overlay canvas, where world units are screen pixels.
    Camera* EventCamera() const;
    /// Where a screen point lies on the rectangle's plane; nothing when that is seen edge-on or scaled to zero.
    std::optional<Vector2> ScreenToLocalPoint(Vector2 screenPoint, const Camera* camera) const;
    std::optional<Vector2> ScreenToLocalPoint(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    /// The box around its corners, in screen pixels.
    Rect ScreenRect() const;

    /// Puts it on the LayoutQueue. It does so itself when its size, its parent, its children or its activity change.
    void MarkLayoutDirty();

    /// After the size or the pivot has changed and the children have followed.
    Signal<> DimensionsChanged;

protected:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;
    void OnLocalPoseChanged() override;

private:
    friend class LayoutQueue;

    Rect ParentArea() const;
    Vector2 AnchorPoint() const;
    void FindParent();
    void Place(bool pivotChanged = false);

    Handle<RectTransform> _parentRect;
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0, 0};
    Vector2 _sizeDelta{100, 100};
    Vector2 _size{100, 100};
    /// The local position that the anchored position stands for; any other was set from outside.
    Vector2 _placedAt{0, 0};
    bool _layoutQueued = false;
};

} // namespace Engine
