#pragma once

#include <string>

namespace Zavrinto::Game {

/// To at most two decimals, a tie going to the even digit, as the current language writes it: "1.5".
std::string FormatMultiplier(double multiplier);

} // namespace Zavrinto::Game
