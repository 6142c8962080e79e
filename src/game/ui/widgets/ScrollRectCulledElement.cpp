/*
 * Finds the scroll view above the object, listens to it, and on each scroll compares the screen
 * rectangles of entry and viewport. Children and receivers are told only when the result changes.
 */
#include "game/ui/widgets/ScrollRectCulledElement.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

/// Unlike Rect::Overlaps, borders count.
bool Touch(const Rect& a, const Rect& b)
{
    // An entry that ends at 100 touches a viewport that begins at 100.
    return a.Max().x >= b.X && a.Max().y >= b.Y && a.X <= b.Max().x && a.Y <= b.Max().y;
}

} // namespace

void ScrollRectCulledElement::OnDisable()
{
    if (!_scrollRectParent)
        return;
    // Once the listener is gone, no scrolling would switch the children on again.
    SetChildrenActive(true);
    _scrollRectParent->OnValueChanged.RemoveAll(this);
}

Routine ScrollRectCulledElement::FindListAfterLayout()
{
    // The first check needs rectangles that the layout has already placed.
    co_yield WaitForEndOfFrame{};
    _scrollRectParent = Object().GetComponentInParent<ScrollView>();
    if (!_scrollRectParent) {
        SetChildrenActive(true);
        co_return;
    }
    _scrollRectParent->OnValueChanged.Add(this, &ScrollRectCulledElement::CheckVisibilityStatusOnScrollRect);
    CheckVisibilityStatusOnScrollRect();
}

void ScrollRectCulledElement::CheckVisibilityStatusOnScrollRect()
{
    SetChildrenActive(Touch(RectTransform::Of(Object()).ScreenRect(), _scrollRectParent->Viewport().ScreenRect()));
}

void ScrollRectCulledElement::SetChildrenActive(bool active)
{
    // Spares the children a call at every scroll step; one switched by other code stays so until
    // visibility changes.
    if (active == _activeState)
        return;
    _activeState = active;
    for (SceneObject* child : Object().Children())
        child->SetActive(active);
    for (auto* receiver : Object().GetComponents<IScrollRectCullNotificationReceiver>())
        receiver->CullStatusChanged(active);
}

} // namespace Zavrinto::Game
