/*
 * Moves a content rectangle within a viewport and reports where it stands. While a pointer holds
 * the list, OnDrag places the content and LateUpdate measures its speed; once _grip is gone, Coast
 * carries that speed on and brings the content back to its ends. Drag, wheel and coasting share
 * Correction for the limits and MoveContent for the axes that may move. LateUpdate runs the layout
 * first and ReportChange last, so listeners hear of the position after coasting.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {

namespace {

// Distances, and speeds per second, below which a list counts as being at rest.
constexpr float RestDistance = 0.01f;
constexpr float RestSpeed = 1;
// How fast, per second, the remembered velocity follows the finger's.
constexpr float VelocityTracking = 20;
constexpr float RubberStiffness = 0.55f;

/// How far the content follows a finger that has pulled this far past the end: never a whole viewport.
float RubberDistance(float pull, float viewSize)
{
    if (viewSize <= 0)
        return 0;
    // At a viewport of 400, a pull of 100 moves the content by about 48, and one of 400 by about
    // 142.
    return std::copysign(viewSize * (1 - 1 / (std::abs(pull) * RubberStiffness / viewSize + 1)), pull);
}

} // namespace

RectTransform& ScrollView::Viewport() const
{
    return viewport ? *viewport : RectTransform::Of(Object());
}

Vector2 ScrollView::NormalizedPosition() const
{
    const Rect view = Viewport().GetRect();
    const Rect area = ContentArea();
    Vector2 position{0, 1};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = area.Size()[axis] - view.Size()[axis];
        // With 1000 units of content behind 400, 600 are hidden; if the content starts 150 before
        // the viewport's minimum, the answer is 0.25.
        if (hidden > RestDistance)
            position[axis] = (view.Min()[axis] - area.Min()[axis]) / hidden;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vector2 position)
{
    SetNormalizedPosition(0, position.x);
    SetNormalizedPosition(1, position.y);
}

void ScrollView::SetNormalizedPosition(int axis, float position)
{
    if (!std::isfinite(position))
        return;
    LayoutRebuilder::ForceUpdateLayouts();
    const Rect view = Viewport().GetRect();
    const Rect area = ContentArea();
    const float hidden = area.Size()[axis] - view.Size()[axis];

    Vector2 target = content->AnchoredPosition();
    // The reverse of NormalizedPosition. ContentArea is never smaller than the viewport, so for
    // small content hidden is 0 and it goes to its resting place.
    target[axis] += view.Min()[axis] - position * hidden - area.Min()[axis];
    content->SetAnchoredPosition(target);
    _velocity[axis] = 0;
}

void ScrollView::OnInitializePotentialDrag(PointerEventData& /*event*/)
{
    StopMovement();
}

void ScrollView::OnBeginDrag(PointerEventData& event)
{
    if (!IsActiveAndEnabled() || !content)
        return;
    // OnDrag measures from these starting points rather than step by step, so clamping or rubber
    // on the way leaves no lasting offset.
    if (const auto point = Viewport().ScreenToLocalPoint(event.Position))
        _grip = Grip{event.PointerId, *point, content->AnchoredPosition()};
}

void ScrollView::OnDrag(PointerEventData& event)
{
    const auto point = Viewport().ScreenToLocalPoint(event.Position);
    if (!point || !_grip || _grip->PointerId != event.PointerId)
        return;

    Vector2 position = _grip->ContentStart + *point - _grip->PointerStart;
    const Vector2 correction = Correction(position);
    position += correction;
    if (movement == ScrollMovement::Elastic) {
        // The correction points back to the end, so subtracting its damped length leaves the
        // content that far beyond it.
        for (int axis = 0; axis < 2; ++axis)
            position[axis] -= RubberDistance(correction[axis], Viewport().Size()[axis]);
    }
    MoveContent(position);
}

void ScrollView::OnEndDrag(PointerEventData& event)
{
    if (_grip && _grip->PointerId == event.PointerId)
        _grip.reset();
}

void ScrollView::OnScroll(PointerEventData& event)
{
    if (!content || _grip)
        return;
    const float distance = event.ScrollDelta * scrollSensitivity;
    const Vector2 position = content->AnchoredPosition() + (vertical ? Vector2(0, -distance) : Vector2(distance, 0));
    MoveContent(position + Correction(position));
    StopMovement();
}

void ScrollView::LateUpdate()
{
    if (!content)
        return;
    LayoutRebuilder::ForceUpdateLayouts();

    const float deltaTime = Time::UnscaledDeltaTime();
    if (deltaTime > 0 && !_grip) {
        Coast(deltaTime);
    } else if (deltaTime > 0 && inertia) {
        const Vector2 dragVelocity = (content->AnchoredPosition() - _previousPosition) / deltaTime;
        // At 0.02 s the factor is 0.4. A finger that rests before letting go lets the speed fade,
        // so the list does not fly off.
        _velocity = Lerp(_velocity, dragVelocity, deltaTime * VelocityTracking);
    }
    // Kept up without a grip too, so the first frame of a drag measures that frame's move alone.
    _previousPosition = content->AnchoredPosition();
    ReportChange();
}

void ScrollView::OnDisable()
{
    _grip.reset();
    StopMovement();
}

Rect ScrollView::ContentArea() const
{
    // Worked out from local values, which stay sound while an opening dialog is scaled to nothing.
    const Vector2 size = content->Size() * Vector2(content->Object().LocalScale());
    // Growing about the pivot decides where small content rests: with pivot y 1, a height of 100
    // in 400 is extended downwards and so stays at the top.
    const Vector2 grown = glm::max(size, Viewport().Size());
    const Vector2 min = Vector2(content->Object().LocalPosition()) - grown * content->Pivot();
    return {min.x, min.y, grown.x, grown.y};
}

Vector2 ScrollView::Correction(Vector2 position) const
{
    const Rect view = Viewport().GetRect();
    const Rect area = ContentArea();
    const Vector2 shift = position - content->AnchoredPosition();
    Vector2 correction{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const float gapAtMin = area.Min()[axis] + shift[axis] - view.Min()[axis];
        const float gapAtMax = view.Max()[axis] - area.Max()[axis] - shift[axis];
        // The area is at least as large as the view, so at most one gap is positive. With a view
        // from 0 to 400 and content from 30 to 1030, the gaps are 30 and -630, and the correction
        // is -30.
        if (Scrolls(axis) && std::max(gapAtMin, gapAtMax) > RestDistance)
            correction[axis] = gapAtMin > gapAtMax ? -gapAtMin : gapAtMax;
    }
    return correction;
}

void ScrollView::MoveContent(Vector2 position)
{
    const Vector2 current = content->AnchoredPosition();
    content->SetAnchoredPosition({horizontal ? position.x : current.x, vertical ? position.y : current.y});
}

void ScrollView::Coast(float deltaTime)
{
    Vector2 position = content->AnchoredPosition();
    const Vector2 correction = Correction(position);
    if (correction == Vector2(0) && _velocity == Vector2(0))
        return;

    // SmoothDamp works on a copy of both axes, so an axis that is not springing keeps its own
    // velocity.
    Vector2 springVelocity = _velocity;
    const Vector2 sprung = SmoothDamp(position, position + correction, springVelocity, elasticity, deltaTime);
    for (int axis = 0; axis < 2; ++axis) {
        if (correction[axis] != 0 && movement == ScrollMovement::Elastic) {
            position[axis] = sprung[axis];
            _velocity[axis] = springVelocity[axis];
        } else {
            _velocity[axis] *= inertia ? std::pow(decelerationRate, deltaTime) : 0;
            position[axis] += _velocity[axis] * deltaTime;
        }
        // The decay alone would approach 0 without end; this cut lets the early return above take
        // effect.
        if (std::abs(_velocity[axis]) < RestSpeed)
            _velocity[axis] = 0;
    }
    if (movement == ScrollMovement::Clamped)
        position += Correction(position);
    MoveContent(position);
}

void ScrollView::ReportChange()
{
    const Rect view = Viewport().GetRect();
    const Rect area = ContentArea();
    if (view == _reportedView && area == _reportedContent)
        return;
    // Stored before the signal, so a listener that moves the content causes another report from
    // the next LateUpdate.
    _reportedView = view;
    _reportedContent = area;
    OnValueChanged.Emit(NormalizedPosition());
}

} // namespace Engine
