/*
 * On each scroll, and once in Awake, compares the content's size with the viewport's to allow or
 * forbid each axis. It then fades each edge's gradient in or out by how near the position is to
 * that edge.
 */
#include "game/ui/widgets/ScrollRectGenericGradientHandler.h"

#include "engine/animation/Tweens.h"
#include "engine/animation/UiAnimated.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"

namespace Zavrinto::Game {

using namespace Engine;

void ScrollRectGenericGradientHandler::Awake()
{
    _scrollRect = Object().GetComponent<ScrollView>();
    _scrollRect->OnValueChanged.Add(this, &ScrollRectGenericGradientHandler::OnScrollRectValueChanged);
    // Sets the flags and gradients for the starting position, before any scrolling.
    OnScrollRectValueChanged(_scrollRect->NormalizedPosition());
}

void ScrollRectGenericGradientHandler::OnScrollRectValueChanged(Vector2 position)
{
    ScrollView& list = *_scrollRect;
    const Vector2 view = list.Viewport().Size();
    const Vector2 content = list.content->Size();
    AllowScrolling(list.vertical, view.y < content.y);
    AllowScrolling(list.horizontal, view.x < content.x);

    // A threshold of 2 on a view 200 high gives 0.01. Vertically 1 is the top, so the top gradient
    // shows below 0.99 and the bottom one above 0.01.
    const Vector2 margin = fadeStartThreshold / view;
    Fade(topScrollGradient, list.vertical && position.y < 1 - margin.y);
    Fade(bottomScrollGradient, list.vertical && position.y > margin.y);
    Fade(leftScrollGradient, list.horizontal && position.x > margin.x);
    Fade(rightScrollGradient, list.horizontal && position.x < 1 - margin.x);
}

// The flag is the list's own, changed in place. Only a change sends the list back to its top left,
// so ordinary scrolling is not disturbed.
void ScrollRectGenericGradientHandler::AllowScrolling(bool& axisFlag, bool allowed)
{
    const Vector2 topLeft{0, 1};
    if (axisFlag != allowed)
        _scrollRect->SetNormalizedPosition(topLeft);
    axisFlag = allowed;
}

void ScrollRectGenericGradientHandler::Fade(Image* gradient, bool active) const
{
    if (!gradient)
        return;
    // Otherwise an earlier fade could still be working on the same gradient against the new one.
    Tweens::Kill(*gradient);
    Tweens::Fade(*gradient, active ? 1 : 0, scrollGradientFadeDuration);
}

} // namespace Zavrinto::Game
