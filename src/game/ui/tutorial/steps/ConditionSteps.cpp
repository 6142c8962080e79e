/*
 * Holds the tutorial until a condition is true, or tests one once and then performs nested steps
 * in order.
 */
#include "game/ui/tutorial/steps/ConditionSteps.h"

namespace Zavrinto::Game {

Engine::Routine WaitForConditionStep::Run()
{
    co_yield Engine::WaitUntil{condition};
}

Engine::Routine ConditionalStep::Run()
{
    if (!condition())
        co_return;
    for (const auto& step : steps)
        co_yield step->Perform();
}

} // namespace Zavrinto::Game
