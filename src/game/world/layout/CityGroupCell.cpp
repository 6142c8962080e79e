/*
 * Turns a cell's stored rectangle into a point in the group's space, for either mode.
 */
#include "game/world/layout/CityGroupCell.h"

#include <stdexcept>

namespace Zavrinto::Game {

using namespace Engine;

Vector3 CityGroupCell::GetLocalPosition(Orientation orientation, CityGroupMode mode) const
{
    // Checked first, as the choices below would take anything but City for Focus.
    if (mode != CityGroupMode::City && mode != CityGroupMode::Focus)
        throw std::out_of_range("mode");

    const Vector3 stored = mode == CityGroupMode::City ? CityPosition : FocusViewPosition;
    const Vector2 size = mode == CityGroupMode::City ? CitySize : FocusViewSize;
    // Stored (2, 3, 1) becomes (2, 1, 3); with size (4, 6) the centre is then (4, 1, 6).
    const Vector3 corner(stored.x, stored.z, stored.y);
    switch (orientation) {
    case Orientation::Center: return corner + Vector3(size.x / 2, 0, size.y / 2);
    case Orientation::Left: return corner;
    case Orientation::Top: return corner + Vector3(0, 0, size.y);
    case Orientation::Bottom: return corner + Vector3(size.x, 0, 0);
    }
    throw std::out_of_range("orientation");
}

} // namespace Zavrinto::Game
