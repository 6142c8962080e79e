/*
 * Stores the activity handle that the chart passes in before it runs the state's own work, so that
 * Complete already works inside OnDoActivity.
 */
#include "game/integration/state_chart/GameStates.h"

#include "engine/core/Exceptions.h"

namespace Zavrinto::Game {

void AActivityStateChartState::DoActivity(Core::DoActivityPtr activity)
{
    _activity = std::move(activity);
    OnDoActivity();
}

void AActivityStateChartState::Complete()
{
    if (!_activity)
        throw Engine::InvalidOperationException("StateChartDoActivity is not set. (Dont call it OnEntry)");
    _activity->Complete();
}

} // namespace Zavrinto::Game
