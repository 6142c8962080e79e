#pragma once

#include "engine/routines/Routine.h"

#include <vector>

namespace Zavrinto::Modules::CoroutineHelper {

/// Despite its name, runs the routines one after another, the last first. Preloading relies on that order.
Engine::Routine RunInParallel(std::vector<Engine::Routine> routines);

} // namespace Zavrinto::Modules::CoroutineHelper
