#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "game/design/DesignFwd.h"
#include <string_view>

namespace Zavrinto::Game {

struct ICityMapObjectRectangle;

namespace QuarterHelpers {

/// Slots along one side of a full quarter.
inline constexpr int QuarterSize = 3;
inline constexpr int BuildingInQuarterDiagonalWidth = 9;
inline constexpr std::string_view LastQuarterDefinitionId = "quarter.test_14";

Engine::Bounds GetQuarterBounds(int x, int y, const QuarterDefinition& definition);
/// How many diagonals of the slot grid hold this many slots. Throws std::out_of_range for more than the grid has.
int GetQuarterCameraColumns(int buildingsSlotsInQuarter);

} // namespace QuarterHelpers

namespace CityMapObjectRectangleExtension {

/// Rectangles that only touch don't overlap.
bool IsOverlapping(const ICityMapObjectRectangle& rect, int x, int y, int w, int h);

} // namespace CityMapObjectRectangleExtension

/// Marks a quarter's ground.
class QuarterGroundModificationComponent final : public Engine::Component {};

} // namespace Zavrinto::Game
