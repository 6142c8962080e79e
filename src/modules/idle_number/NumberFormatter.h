#pragma once

#include "engine/core/CurrentCulture.h"
#include "modules/idle_number/IdleNumber.h"

#include <cstdint>
#include <string>
#include <string_view>

/// The short text of an amount, such as "1.5K" or "12.34AA". The units are K, M, B and T, then AA, AB and onward.
namespace Zavrinto::Modules::NumberFormatter {

/// Further digits are cut, never rounded, so the player never sees more than they own.
inline constexpr int DecimalPlaces = 2;

/// Throws std::out_of_range for a negative magnitude (a ratio), and what ConvertToString throws.
std::string ToString(IdleNumber number, const Engine::NumberCulture& culture = Engine::CurrentCulture());
std::string ToString(std::int64_t number, const Engine::NumberCulture& culture = Engine::CurrentCulture());

/// The digits without a unit. Throws std::overflow_error beyond about 7.9e28, or when the value is not finite.
std::string ConvertToString(double value, const Engine::NumberCulture& culture = Engine::CurrentCulture());

/// The unit of 1000^`magnitude`. Throws std::out_of_range for a negative one.
std::string GetUnitString(int magnitude);

/// Throws Engine::FormatException for malformed digits and std::invalid_argument for an unknown one-letter unit.
IdleNumber ToIdleNumber(std::string_view text);

} // namespace Zavrinto::Modules::NumberFormatter
