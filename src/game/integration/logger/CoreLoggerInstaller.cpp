/*
 * Adds a CoreLogger handler built around the engine log handler that is set at the time of the
 * call.
 */
#include "game/integration/logger/CoreLoggerInstaller.h"

#include "zavcore/logger/CoreLogger.h"
#include "zavcore/logger/CoreLoggerEngineHandler.h"

namespace Zavrinto::Game {

void CoreLoggerInstaller::InstallBindings(Engine::Container&)
{
    Core::CoreLogger::AddHandler(std::make_shared<Core::CoreLoggerEngineHandler>(Engine::Log::Handler()));
}

} // namespace Zavrinto::Game
