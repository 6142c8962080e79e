#pragma once

#include "engine/core/Format.h"

namespace Engine {

/// How numbers are written for the player. It is the default culture on other threads, and without a Runtime.
NumberCulture CurrentCulture();
/// For the rest of this run.
void SetCurrentCulture(NumberCulture culture);

} // namespace Engine
