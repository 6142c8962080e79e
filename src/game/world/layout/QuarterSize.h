#pragma once

namespace Zavrinto::Game {

/// The building cells of a city group, across and deep.
enum class QuarterSize { S1X2, S2X2, S2X3, S3X3 };

} // namespace Zavrinto::Game
