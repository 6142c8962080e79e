/*
 * Yields each routine from back to front; taking the vector by value keeps the routines in the
 * coroutine's own frame.
 */
#include "modules/helpers/CoroutineHelper.h"

namespace Zavrinto::Modules::CoroutineHelper {

Engine::Routine RunInParallel(std::vector<Engine::Routine> routines)
{
    for (auto routine = routines.rbegin(); routine != routines.rend(); ++routine)
        co_yield *routine;
}

} // namespace Zavrinto::Modules::CoroutineHelper
