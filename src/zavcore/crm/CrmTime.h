#pragma once

#include "engine/time/DateTime.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Zavrinto::Core {

/// Campaign times are whole seconds since 1970 in UTC, by the device's clock.
namespace CrmTime {

std::int64_t ToUtcTimestamp(Engine::DateTime utcTime);
std::int64_t GetCurrentUtcTimestamp();
std::int64_t GetSecondsUntilTimestamp(std::int64_t timestamp);
/// Reads ISO 8601. A text without a zone is the device's local time.
std::optional<std::int64_t> ParseTimestamp(std::string_view text);

} // namespace CrmTime

} // namespace Zavrinto::Core
