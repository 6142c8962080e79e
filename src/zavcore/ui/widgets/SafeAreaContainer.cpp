#include "zavcore/ui/widgets/SafeAreaContainer.h"

#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace Zavrinto::Core {

using namespace Engine;

SafeAreaMargins& SafeAreaContainer::Margins()
{
    return Global<SafeAreaMargins>();
}

void SafeAreaContainer::Start()
{
    RectTransform::Of(Object()).SetOffsets({0, 0}, {0, 0});
}

Rect SafeAreaContainer::SafeArea() const
{
    const SafeAreaMargins& margins = Margins();
    const Rect safe = Screen::SafeArea();
    const float x = std::max(0.0f, safe.X - float(margins.ModLeft));
    const float y = std::max(0.0f, safe.Y - float(margins.ModBottom));
    const float width = std::max(0.0f, safe.X - x) + safe.Width + float(margins.ModRight);
    const float height = std::max(0.0f, safe.Y - y) + safe.Height + float(margins.ModTop);
    return {x, y, std::min(Screen::Size().x - x, width), std::min(Screen::Size().y - y, height)};
}

void SafeAreaContainer::ApplySafeArea(Rect area)
{
    const Vector2 screen = Screen::Size();
    const Vector2 min{applyX ? area.X : 0, applyY ? area.Y : 0};
    const Vector2 size{applyX ? area.Width : screen.x, applyY ? area.Height : screen.y};
    RectTransform::Of(Object()).SetAnchors(min / screen, (min + size) / screen);
}

} // namespace Zavrinto::Core
