/*
 * Hangs the upgrade badge on the anchor of a quarter's graphic. Without an anchor the badge keeps
 * its parent, and the false result lets QuarterView place it by the quarter's width instead.
 */
#include "game/features/quarter/view/QuarterUpgradeNotificationAnchorComponent.h"

#include "game/integration/logger/LoggerGame.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Game {

bool QuarterUpgradeNotificationAnchorComponent::TrySetupAnchor(Engine::SceneObject& notification) const
{
    if (!anchor) {
        Core::CoreLogger::Error(LoggerGame::Game_Error,
                                "There is no anchor assigned to this quarter: " + Object().Name(), this);
        return false;
    }
    notification.SetParent(anchor);
    return true;
}

} // namespace Zavrinto::Game
