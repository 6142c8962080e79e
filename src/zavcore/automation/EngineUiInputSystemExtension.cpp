/*
 * On disposal, makes the current event system forget the pointers it was tracking.
 */
#include "zavcore/automation/EngineUiInputSystemExtension.h"

#include "engine/ui/events/EventSystem.h"

namespace Zavrinto::Core {

void EngineUiInputSystemExtension::Dispose()
{
    Engine::EventSystem::Current().ForgetPointers();
}

} // namespace Zavrinto::Core
