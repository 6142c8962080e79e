/*
 * Places a tooltip's panel at one of eight spots around the touch point. BeginPlacement has to run
 * first, as it measures the panel and builds the offsets; LateUpdate then repeats the choice while
 * a finger is down. A choice drops the spots that would leave the screen, takes the lowest
 * priority among the rest and breaks ties by the shorter way from where the panel is now.
 */
#include "game/ui/tooltips/TooltipPresenter.h"

#include "engine/input/TouchInput.h"
#include "engine/math/Numbers.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Zavrinto::Game {

using namespace Engine;

void TooltipPresenterBase::SetPosition(Vector2 touchPosition)
{
    if (!Object().IsActiveInHierarchy())
        return;
    const std::vector<Offset> valid = GetValidOffsets(touchPosition);
    if (valid.empty())
        return;

    // The comparison drops fractions, so it is no order that could be sorted by.
    const Offset* best = &valid.front();
    for (const Offset& offset : valid) {
        if (OffsetComparator(touchPosition, offset, *best) < 0)
            best = &offset;
    }

    const Vector2 goal = GetTooltipPositionWithOffset(touchPosition, *best);
    // The exchange stands first so that the flag is cleared whether or not movement is smooth. The
    // early returns above leave it set, so the first placement that succeeds still jumps instead
    // of gliding in from an old position.
    if (std::exchange(_madeVisible, false) || !smoothMovement)
        JumpTo(goal);
    else
        GlideTo(goal);
}

void TooltipPresenterBase::BeginPlacement(const TooltipUiData& data)
{
    _lockVertically = data.LockVertically;
    _madeVisible = true;
    InitSizes();
    SetPosition(data.InitialPosition);
}

void TooltipPresenterBase::LateUpdate()
{
    const std::vector<Finger>& fingers = TouchInput::Instance().Fingers();
    if (!fingers.empty())
        SetPosition(fingers.front().ScreenPosition);
}

void TooltipPresenterBase::InitSizes()
{
    // The content has only just been filled in, so the layout must be brought up to date before
    // its size is read.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    // Offsets lead to the panel's middle, hence half its size: a panel 200 wide with an offset of
    // 70 gives x = 170.
    const float x = static_cast<float>(tooltipPositionOffsetX) + panel->Size().x / 2;
    const float y = static_cast<float>(tooltipPositionOffsetY) + panel->Size().y / 2;
    _offsets = {{{0, y}, 0},   {{x, 0}, 1},  {{-x, 0}, 1}, {{x, -y}, 2},
                {{-x, -y}, 2}, {{-x, y}, 2}, {{x, y}, 2},  {{0, -y}, 3}};
}

Vector2 TooltipPresenterBase::GetTooltipPositionWithOffset(Vector2 point, const Offset& offset) const
{
    // Offsets are unscaled: at a scale of 0.5, 170 becomes 85 on the screen.
    return point + offset.PositionOffset * panel->Object().LossyScale().x;
}

bool TooltipPresenterBase::IsInsideScreen(Vector2 center) const
{
    const Rect screen = Rect::FromMinMax({0, 0}, Screen::Size());
    const Vector2 extents = panel->Size() * Vector2(panel->Object().LossyScale()) / 2.0f;
    return screen.Contains(center - extents) && screen.Contains(center + extents);
}

std::vector<TooltipPresenterBase::Offset> TooltipPresenterBase::GetValidOffsets(Vector2 point) const
{
    std::vector<Offset> valid;
    for (const Offset& offset : _offsets) {
        if (IsInsideScreen(GetTooltipPositionWithOffset(point, offset)))
            valid.push_back(offset);
    }
    return valid;
}

int TooltipPresenterBase::OffsetComparator(Vector2 point, const Offset& a, const Offset& b) const
{
    if (a.Priority != b.Priority)
        return a.Priority - b.Priority;
    const auto squaredWay = [&](const Offset& offset) {
        const Vector2 way = GetTooltipPositionWithOffset(point, offset) - Vector2(panel->Object().Position());
        return glm::dot(way, way);
    };
    // A difference of 0.6 becomes 0, a tie, and the caller then keeps the spot it found first.
    return SaturatingCast<int>(squaredWay(a) - squaredWay(b));
}

void TooltipPresenterBase::JumpTo(Vector2 goal)
{
    SceneObject& object = panel->Object();
    if (!_lockVertically) {
        object.SetPosition({goal, 0});
        return;
    }
    panel->SetAnchoredPosition({panel->AnchoredPosition().x, static_cast<float>(tooltipPositionOffsetY)});
    // Reads back the height that the anchored position has just set, so these two calls cannot be
    // swapped.
    object.SetPosition({goal.x, object.Position().y, object.Position().z});
}

void TooltipPresenterBase::GlideTo(Vector2 goal)
{
    constexpr float SmoothTime = 0.3f;
    SceneObject& object = panel->Object();
    // The goal is drawn in to at most maxSpeed * SmoothTime from the panel, 60 * 0.3 = 18 units by
    // default.
    const Vector2 reachable = MoveTowards(object.Position(), Vector3(goal, 0), maxSpeed * SmoothTime);
    const Vector2 next =
        SmoothDamp(object.Position(), reachable, _velocity, SmoothTime, Time::DeltaTime() * timeModifier);
    object.SetPosition({next.x, _lockVertically ? static_cast<float>(tooltipPositionOffsetY) : next.y, 0});
}

} // namespace Zavrinto::Game
