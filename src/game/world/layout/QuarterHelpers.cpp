/*
 * Does the grid arithmetic for quarters: their bounds on the ground, the diagonals that their
 * slots fill, and overlap between rectangles.
 */
#include "game/world/layout/QuarterHelpers.h"

#include "game/design/definitions/QuarterDefinition.h"
#include "game/features/city/ICityGroupVO.h"
#include <array>
#include <stdexcept>

namespace Zavrinto::Game {

using namespace Engine;

Bounds QuarterHelpers::GetQuarterBounds(int x, int y, const QuarterDefinition& definition)
{
    // Grid y becomes world z, and the box has no height.
    return Bounds::FromMinMax(Vector3(x, 0, y), Vector3(x + definition.Width, 0, y + definition.Height));
}

int QuarterHelpers::GetQuarterCameraColumns(int buildingsSlotsInQuarter)
{
    constexpr std::array SlotsPerDiagonal{1, 2, 3, 2, 1};
    int columns = 0;
    int slots = 0;
    // Five slots give running sums of 1, 3 and 6, so three columns. Zero slots still give one, and
    // ten exceed the total of 9 and throw.
    for (const int diagonal : SlotsPerDiagonal) {
        ++columns;
        slots += diagonal;
        if (slots >= buildingsSlotsInQuarter)
            return columns;
    }
    throw std::out_of_range("buildingsSlotsInQuarter");
}

bool CityMapObjectRectangleExtension::IsOverlapping(const ICityMapObjectRectangle& rect, int x, int y, int w, int h)
{
    const Vector2Int start = rect.Position;
    const Vector2Int end = start + rect.Size();
    // The ends are exclusive: a rectangle over x 0 to 2 doesn't overlap one that starts at 2.
    return start.x < x + w && start.y < y + h && x < end.x && y < end.y;
}

} // namespace Zavrinto::Game
