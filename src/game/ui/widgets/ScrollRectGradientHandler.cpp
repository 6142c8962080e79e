/*
 * Makes a horizontal list scroll only when it has more items than a page holds, and adds two
 * buttons to move it. Holding a button scrolls steadily from Update, while a short click tweens by
 * a page; both end in ScrollTo. Scroll changes come back through OnScrollRectValueChanged, which
 * switches off the button for an end that is reached.
 */
#include "game/ui/widgets/ScrollRectGradientHandler.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Exceptions.h"
#include "engine/math/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/ui/widgets/ActivatableButton.h"

namespace Zavrinto::Game {

using namespace Engine;

void ScrollRectGradientHandler::Init(int contentItemCount)
{
    ScrollView& list = ScrollRect();
    list.horizontal = scrollPageItems < contentItemCount;
    // The first 0 is the horizontal axis, the second its left end.
    list.SetNormalizedPosition(0, 0);
    // Called directly, so the buttons are right even if the list already stood at the start.
    if (list.horizontal)
        OnScrollRectValueChanged(list.NormalizedPosition());
}

void ScrollRectGradientHandler::Awake()
{
    ScrollRect().OnValueChanged.Add(this, &ScrollRectGradientHandler::OnScrollRectValueChanged);
}

ScrollView& ScrollRectGradientHandler::ScrollRect() const
{
    return Require(Object().GetComponent<ScrollView>(), "The paged list's scroll view");
}

void ScrollRectGradientHandlerWithButtons::Init(int contentItemCount)
{
    // A page turn still running would pull the list away from the start again.
    _paging.Kill();
    ScrollRectGradientHandler::Init(contentItemCount);

    const bool hasPages = scrollPageItems < contentItemCount;
    previousButton->Object().SetActive(hasPages);
    nextButton->Object().SetActive(hasPages);
    viewportImage->SetRaycastTarget(true);
}

void ScrollRectGradientHandlerWithButtons::Awake()
{
    ScrollRectGradientHandler::Awake();
    Listen(*previousButton, -1);
    Listen(*nextButton, 1);
}

void ScrollRectGradientHandlerWithButtons::Update()
{
    if (_pressingDirection == 0)
        return;
    // Scaled by the frame time: a speed of 0.5 over 0.02 s moves the list by 0.01 of its range.
    const float step = scrollButtonPressingSpeed * static_cast<float>(_pressingDirection) * Time::DeltaTime();
    ScrollTo(Clamp01(ScrollRect().NormalizedPosition().x + step));
}

void ScrollRectGradientHandlerWithButtons::OnScrollRectValueChanged(Vector2 position)
{
    constexpr float EndMargin = 0.01f;
    // At 0.005 the list counts as being at its left end, so small inaccuracies don't keep the
    // button on.
    previousButton->SetInteractable(position.x > EndMargin);
    nextButton->SetInteractable(position.x < 1 - EndMargin);
}

void ScrollRectGradientHandlerWithButtons::Listen(ActivatableButton& button, int direction)
{
    button.OnPointerDownAction.Add(this, [this, direction] {
        _pressingDirection = direction;
        _pointerDownTime = Time::GameTime();
    });
    button.OnPointerUpAction.Add(this, [this] { _pressingDirection = 0; });
    button.OnClick.Add(this, [this, direction] {
        // A longer press has already scrolled in Update and turns no page. The index counts from
        // the right end, hence the minus: with 5 items a page, next lowers it by 5.
        if (Time::GameTime() - _pointerDownTime < buttonClickThreshold)
            TurnPage(-direction * scrollPageItems);
    });
}

void ScrollRectGradientHandlerWithButtons::TurnPage(int step)
{
    const int leftEnd = LeftEndIndex();
    // With one child or none there is nothing to page through, and the division below would be by
    // zero.
    if (leftEnd == 0)
        return;
    _scrollRectIndex = Clamp(_scrollRectIndex + step, 0, leftEnd);
    // With 11 children leftEnd is 10, so index 10 is position 0, index 8 is 0.2 and index 0 is the
    // right end.
    const float target = 1 - static_cast<float>(_scrollRectIndex) / static_cast<float>(leftEnd);
    _paging.Kill();
    // Starts from where the list is now, even halfway through a turn. scrollButtonClickSpeed
    // serves as the duration, so a larger value is slower.
    _paging = Tweens::Value(ScrollRect().NormalizedPosition().x, target, scrollButtonClickSpeed,
                            {this, &ScrollRectGradientHandlerWithButtons::ScrollTo});
}

void ScrollRectGradientHandlerWithButtons::ScrollTo(float position)
{
    ScrollRect().SetNormalizedPosition(0, position);
}

int ScrollRectGradientHandlerWithButtons::LeftEndIndex() const
{
    // Counts the content's children at the time of the call, not the number given to Init.
    return std::max(ScrollRect().content->Object().ChildCount() - 1, 0);
}

} // namespace Zavrinto::Game
