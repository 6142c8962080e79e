#include "zavcore/web_view/WebviewHelpers.h"

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Zavrinto::Core {

Engine::Rect WebviewHelpers::GetRectTransformRect(const Engine::RectTransform& element)
{
    Engine::Rect rect = element.ScreenRect();
    rect.Y = Engine::Screen::Size().y - rect.Max().y;
    return rect;
}

} // namespace Zavrinto::Core
