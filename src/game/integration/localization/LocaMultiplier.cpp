/*
 * Rounds in whole hundredths, so 1.256 becomes 125.6, then 126, then 1.26; nearbyint follows the
 * current floating-point rounding mode.
 */
#include "game/integration/localization/LocaMultiplier.h"

#include "engine/core/CurrentCulture.h"

#include <cmath>

namespace Zavrinto::Game {

using namespace Engine;

std::string FormatMultiplier(double multiplier)
{
    constexpr double Hundredths = 100;
    return FormatValue(std::nearbyint(multiplier * Hundredths) / Hundredths, {}, CurrentCulture());
}

} // namespace Zavrinto::Game
