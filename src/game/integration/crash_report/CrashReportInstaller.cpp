/*
 * Registers CrashReportHandler under its own type, the one by which the tutorial service has it
 * injected.
 */
#include "game/integration/crash_report/CrashReportInstaller.h"

#include "engine/container/Container.h"
#include "game/integration/crash_report/CrashReportHandler.h"

namespace Zavrinto::Game {

void CrashReportInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<CrashReportHandler>();
}

} // namespace Zavrinto::Game
