/*
 * Binds what has to outlast a reload, among it the application service, the configuration, time,
 * logging, messages and localization. Objects of the main context, such as the game's chart, get
 * their message hub from here. The last step makes the hub at once, where a plain binding only
 * describes how to make it.
 */
#include "game/shell/installers/ProjectContextInstaller.h"

#include "engine/container/Container.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/events/EventSystem.h"
#include "game/integration/crash_report/CrashReportInstaller.h"
#include "game/integration/localization/LocalizationInstaller.h"
#include "game/integration/logger/CoreLoggerInstaller.h"
#include "game/integration/message_hub/MessageHubInstaller.h"
#include "game/shell/ApplicationService.h"
#include "game/shell/config/ConfigInstaller.h"
#include "modules/application/EngineApplicationStatePublisher.h"
#include "modules/clock/Clock.h"
#include "modules/clock/DateTimeProvider.h"
#include "modules/tick/TickProvider.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/routines/CoroutineService.h"

namespace Zavrinto::Game {

using namespace Core;
using namespace Engine;
using namespace Modules;

void ProjectContextInstaller::InstallBindings(Container& container)
{
    container.Bind<ApplicationService>().As<IApplicationService>();
    container.Bind<TickProvider>().As<ITickProvider>();
    // Reads the configuration files during the binding itself. Their errors go to the engine's
    // log, as the game's logger is installed further down.
    container.Install<ConfigInstaller>();
    // The event system and the touch input are only handed over, so both have to exist before this
    // runs.
    container.BindInstance(EventSystem::Current());
    container.BindInstance(TouchInput::Instance());
    container.BindComponent<CoroutineService>().As<ICoroutineService>().WithoutHooks().NonLazy();
    container.BindComponent<EngineApplicationStatePublisher>().NonLazy();
    container.Bind<DateTimeProvider>().As<IDateTimeProvider>();
    container.Bind<Clock>().As<IClock>();
    container.Install<CoreLoggerInstaller>();
    container.Install<MessageHubInstaller>();
    container.Install<LocalizationInstaller>();
    container.Install<CrashReportInstaller>();

    // Made first, the hub is destroyed last.
    container.Resolve<IMessageHubService>();
}

} // namespace Zavrinto::Game
