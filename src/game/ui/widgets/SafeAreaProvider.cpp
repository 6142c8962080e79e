/*
 * Picks a rectangle from the platform, the full screen or a simulated phone. Unless the stored
 * setting is Disable, it then widens that by the Mod margins and limits it to the screen.
 */
#include "game/ui/widgets/SafeAreaProvider.h"

#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

/// As fractions of the screen.
struct SimulatedSafeArea {
    Rect Portrait;
    Rect Landscape;
};

// X, Y, width and height, measured from the bottom left: in portrait the area starts at 34/812 and
// takes 734/812, which leaves 44/812 at the top.
constexpr SimulatedSafeArea NSA_iPhoneX{{0, 34.0f / 812, 1, 734.0f / 812},
                                        {44.0f / 812, 21.0f / 375, 724.0f / 812, 354.0f / 375}};
constexpr SimulatedSafeArea NSA_iPhoneXsMax{{0, 34.0f / 896, 1, 818.0f / 896},
                                            {44.0f / 896, 21.0f / 414, 808.0f / 896, 393.0f / 414}};

Rect InPixels(const SimulatedSafeArea& simulated)
{
    const Vector2 screen = Screen::Size();
    // A square screen counts as landscape.
    const Rect& area = screen.x < screen.y ? simulated.Portrait : simulated.Landscape;
    return {area.X * screen.x, area.Y * screen.y, area.Width * screen.x, area.Height * screen.y};
}

Rect AreaOf(SimDevice device)
{
    switch (device) {
    case SimDevice::None: return Screen::SafeArea();
    case SimDevice::iPhoneX: return InPixels(NSA_iPhoneX);
    case SimDevice::iPhoneXsMax: return InPixels(NSA_iPhoneXsMax);
    default: return Rect::FromMinMax({0, 0}, Screen::Size());
    }
}

} // namespace

SafeAreaProvider& SafeAreaProvider::Instance()
{
    return Global<SafeAreaProvider>();
}

Rect SafeAreaProvider::GetSafeArea(SimDevice device) const
{
    const Rect area = AreaOf(device);
    if (_simDevice == SimDevice::Disable)
        return area;
    // A left edge at 44 moves to 34 with a ModLeft of 10, and stops at 0 with 60.
    const Vector2 corner = glm::max(area.Min() - Vector2(ModLeft, ModBottom), Vector2(0));
    // Limited to the room that the screen has beyond the corner.
    const Vector2 size =
        glm::min(area.Size() + Vector2(ModLeft + ModRight, ModBottom + ModTop), Screen::Size() - corner);
    return {corner.x, corner.y, size.x, size.y};
}

} // namespace Zavrinto::Game
