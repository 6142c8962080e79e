/*
 * Places one text at a canvas point, kept within limits drawn from the screen's bounds and the
 * text's own, and switches its object on and off.
 */
#include "game/ui/blimps/BlimpNotificationView.h"

#include "engine/math/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Zavrinto::Game {

using namespace Engine;

void BlimpNotificationView::Show(std::string text, Vector2 canvasPoint, const RectTransform& root, bool useOffset)
{
    const Bounds screen = root.RelativeBounds(root.Object());
    const Bounds own = notificationTransform->RelativeBounds(notificationTransform->Object());
    const float horizontal = useOffset ? HorizontalOffsetMultiplier : 0;
    // It only rises, so it needs no room below.
    const float headroom = useOffset ? VerticalOffsetMultiplier * own.Max().y : 0;
    // With the screen from -500 to 500 and the text from -100 to 100, the offset keeps x between
    // -375 and 375; without it x may go right to 500.
    const float x =
        Clamp(canvasPoint.x, screen.Min().x - horizontal * own.Min().x, screen.Max().x - horizontal * own.Max().x);
    const float y = Clamp(canvasPoint.y, screen.Min().y - headroom, screen.Max().y - headroom);

    notificationText->SetText(std::move(text));
    notificationTransform->SetAnchoredPosition({x, y});
    // The fade of the last showing takes the alpha to 0, so a reused view would stay invisible
    // without this.
    SetNotificationColor(GetNotificationColor().WithAlpha(1));
    Object().SetActive(true);
}

void BlimpNotificationView::Hide()
{
    Object().SetActive(false);
}

Color BlimpNotificationView::GetNotificationColor() const
{
    return notificationText->GetColor();
}

void BlimpNotificationView::SetNotificationColor(Color color)
{
    notificationText->SetColor(color);
}

} // namespace Zavrinto::Game
