/*
 * Works out a size and a local position from anchors, pivot, anchored position and size delta. The
 * setters store their values and end in Place, which moves the object and, after a change of size
 * or pivot, places the child rectangles too. In the other direction, OnLocalPoseChanged turns a
 * position set from outside back into an anchored position, with _placedAt telling the two apart.
 * Screen queries cast a ray from the camera onto the rectangle's plane.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/LayoutQueue.h"

namespace Engine {

RectTransform& RectTransform::Of(SceneObject& object)
{
    return object.GetOrAddComponent<RectTransform>();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    _anchorMin = min;
    _anchorMax = max;
    Place();
}

void RectTransform::SetPivot(Vector2 pivot)
{
    // A new pivot shifts the origin that the children's positions are measured from, even though
    // the size stays, so Place is told to go on to them.
    Place(std::exchange(_pivot, pivot) != pivot);
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    _anchoredPosition = position;
    Place();
}

void RectTransform::SetSizeDelta(Vector2 delta)
{
    _sizeDelta = delta;
    Place();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max)
{
    _sizeDelta = max - min;
    // Offsets of (10, 10) and (-20, -10) with a centred pivot give a size delta of (-30, -20) and
    // a position of (-5, 0).
    _anchoredPosition = min + _sizeDelta * _pivot;
    Place();
}

void RectTransform::Stretch(float margin)
{
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    SetOffsets(Vector2(margin), Vector2(-margin));
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size)
{
    // Solves Place's formula for the size delta: in a parent 400 wide, with anchors at 0.25 and
    // 0.75, a width of 150 needs 150 - 400 * 0.5 = -50. With anchors apart, the size changes again
    // when the parent's does.
    _sizeDelta[axis] = size - ParentArea().Size()[axis] * (_anchorMax[axis] - _anchorMin[axis]);
    Place();
}

void RectTransform::SetInsetAndSize(int axis, float inset, float size)
{
    _anchorMin[axis] = _anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    _sizeDelta[axis] = size;
    // Leads from the edge inwards to the pivot. An inset of 10, a size of 100 and a centred pivot
    // give 60 from the left, but -60 from the top, because y grows upwards.
    _anchoredPosition[axis] = axis == 0 ? inset + size * _pivot.x : -inset - size * (1 - _pivot.y);
    Place();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const
{
    const Vector2 min = GetRect().Min();
    const Vector2 max = GetRect().Max();
    const auto corner = [&](float x, float y) { return Object().TransformPoint({x, y, 0}); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Bounds RectTransform::RelativeBounds(const SceneObject& reference) const
{
    // Starts as an empty box on a corner, so that the origin of the reference is not included by
    // accident.
    Bounds bounds{reference.InverseTransformPoint(WorldCorners()[0]), Vector3(0)};
    for (const RectTransform* rect : Object().GetComponentsInChildren<RectTransform>()) {
        for (const Vector3& corner : rect->WorldCorners())
            bounds.Encapsulate(reference.InverseTransformPoint(corner));
    }
    return bounds;
}

Camera* RectTransform::EventCamera() const
{
    const auto* canvas = Object().GetComponentInParent<Canvas>();
    return canvas ? canvas->EventCamera() : nullptr;
}

std::optional<Vector2> RectTransform::ScreenToLocalPoint(Vector2 screenPoint, const Camera* camera) const
{
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0}};
    const Matrix4x4& toWorld = Object().LocalToWorld();
    // Solves for the x and y along the rectangle's axes at which the ray meets its plane. If the
    // ray runs within the plane or an axis has no length, the matrix has no inverse, and the
    // result is not finite.
    const glm::mat3 axes{Vector3(toWorld[0]), Vector3(toWorld[1]), ray.Direction};
    const Vector2 local = glm::inverse(axes) * (ray.Origin - Vector3(toWorld[3]));
    return std::isfinite(local.x) && std::isfinite(local.y) ? std::optional(local) : std::nullopt;
}

std::optional<Vector2> RectTransform::ScreenToLocalPoint(Vector2 screenPoint) const
{
    return ScreenToLocalPoint(screenPoint, EventCamera());
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const
{
    const auto local = ScreenToLocalPoint(screenPoint, camera);
    return local && GetRect().Contains(*local);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const
{
    return ContainsScreenPoint(screenPoint, EventCamera());
}

Rect RectTransform::ScreenRect() const
{
    const Camera* camera = EventCamera();
    // The box starts inside out, so that the first corner sets both its ends.
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max = -min;
    for (const Vector3& corner : WorldCorners()) {
        const Vector2 point = camera ? camera->WorldToScreenPoint(corner) : corner;
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

void RectTransform::MarkLayoutDirty()
{
    if (!_layoutQueued)
        Global<LayoutQueue>().Add(*this);
}

void RectTransform::OnAttached()
{
    _anchoredPosition = Object().LocalPosition();
    FindParent();
    // Children that had a rectangle before this one existed found no parent then, so they look
    // again.
    for (SceneObject* child : Object().Children()) {
        if (auto* rect = child->GetComponent<RectTransform>())
            rect->FindParent();
    }
}

void RectTransform::OnEnable()
{
    MarkLayoutDirty();
}

void RectTransform::OnDisable()
{
    MarkLayoutDirty();
}

void RectTransform::OnParentChanged()
{
    FindParent();
    MarkLayoutDirty();
    CanvasTree::Invalidate();
}

void RectTransform::OnChildrenChanged()
{
    MarkLayoutDirty();
    CanvasTree::Invalidate();
}

void RectTransform::OnLocalPoseChanged()
{
    const Vector2 position = Object().LocalPosition();
    // Place records its target before it moves the object, so its own moves change nothing here.
    // With the anchor point at (50, 0), an outside move to (80, 0) makes the anchored position
    // (30, 0).
    if (std::exchange(_placedAt, position) != position)
        _anchoredPosition = position - AnchorPoint();
}

Rect RectTransform::ParentArea() const
{
    return _parentRect ? _parentRect->GetRect() : Rect{};
}

Vector2 RectTransform::AnchorPoint() const
{
    const Rect area = ParentArea();
    // In an area from -200 to 200, anchors at 0.25 and 0.75 with a pivot of 0 give -200 + 400 *
    // 0.25 = -100.
    return area.Min() + area.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::FindParent()
{
    const SceneObject* parent = Object().Parent();
    _parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    Place();
}

void RectTransform::Place(bool pivotChanged)
{
    const Vector2 size = ParentArea().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    const bool resized = std::exchange(_size, size) != size;
    // Must come before SetLocalPosition, or OnLocalPoseChanged would take this move for one from
    // outside.
    _placedAt = AnchorPoint() + _anchoredPosition;
    Object().SetLocalPosition({_placedAt, Object().LocalPosition().z});
    // A mere move ends here: the children's area is in this rectangle's own space and has not
    // changed.
    if (!resized && !pivotChanged)
        return;

    // A child goes on to its own children only if its size changes too, so one whose anchors
    // coincide is moved and its subtree left alone.
    for (SceneObject* child : Object().Children()) {
        if (auto* rect = child->GetComponent<RectTransform>())
            rect->Place();
    }
    MarkLayoutDirty();
    DimensionsChanged.Emit();
}

} // namespace Engine
