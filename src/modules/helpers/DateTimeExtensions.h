#pragma once

#include "engine/time/DateTime.h"

namespace Zavrinto::Modules::DateTimeExtensions {

/// Milliseconds since 1970. For the wire's time stamp, see DtoConverterHelper::ToTimestamp.
inline double ToDouble(Engine::DateTime utc)
{
    return (utc - Engine::DateTime::UnixEpoch()).TotalMilliseconds();
}

} // namespace Zavrinto::Modules::DateTimeExtensions
