#pragma once

#include "engine/time/DateTime.h"

namespace Zavrinto::Server {

/// How far a moment that the game names may lie from the server's and still be taken for the same: the game counts its
/// offers in frames on a clock set from the server's, and the server hears of a pause or a return a little late.
inline constexpr Engine::TimeSpan Leeway = Engine::TimeSpan::FromTicks(5 * Engine::TimeSpan::TicksPerSecond);

} // namespace Zavrinto::Server
