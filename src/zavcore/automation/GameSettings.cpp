/*
 * Gives access to the one shared GameSettings object and resets its scroll values; the other
 * settings keep theirs.
 */
#include "zavcore/automation/GameSettings.h"

#include "engine/runtime/Runtime.h"

namespace Zavrinto::Core {

GameSettings& GameSettings::Instance()
{
    return Engine::Global<GameSettings>();
}

void GameSettings::InitSettings()
{
    Instance().ScrollUnitType = ScrollUnits::Pixels;
    Instance().ScrollSpeedScaleFactor = 0;
}

} // namespace Zavrinto::Core
