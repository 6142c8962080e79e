/*
 * Wires the registry's default roles around one shared store and guards their replacement. The
 * constructor gives the same ModuleStorage to the registerer, unregisterer and getter, and the
 * life cycle reads through it too. Later, a setter swaps one of the first three only if the
 * current getter reports no modules, while the life cycle is swapped without that check.
 */
#include "zavcore/modularity/ModuleConfigurator.h"

#include "engine/core/Log.h"

namespace Zavrinto::Core {

// Hands the getter to the modules it lists, so that each can look up others.
void ModuleLifeCycleManager::VerifyDependencies()
{
    for (const ModulePtr& module : _getter->GetAll<IModule>())
        module->VerifyDependencies(*_getter);
}

ModuleConfigurator::ModuleConfigurator()
{
    const auto storage = std::make_shared<ModuleStorage>();
    _registerer = storage;
    _unregisterer = storage;
    _getter = storage;
    _lifeCycle = std::make_shared<ModuleLifeCycleManager>(storage);
}

void ModuleConfigurator::SetModuleRegisterer(std::shared_ptr<IModuleRegisterer> registerer)
{
    // A refused call keeps the present registerer and logs a warning; nothing is thrown.
    if (CheckNothingIsRegistered())
        _registerer = std::move(registerer);
}

void ModuleConfigurator::SetModuleUnregisterer(std::shared_ptr<IModuleUnregisterer> unregisterer)
{
    if (CheckNothingIsRegistered())
        _unregisterer = std::move(unregisterer);
}

void ModuleConfigurator::SetModuleGetter(std::shared_ptr<IModuleGetter> getter)
{
    if (CheckNothingIsRegistered())
        _getter = std::move(getter);
}

void ModuleConfigurator::SetModuleLifeCycle(std::shared_ptr<IModuleLifeCycle> lifeCycle)
{
    _lifeCycle = std::move(lifeCycle);
}

// Asks the getter now in place, so after SetModuleGetter the answer comes from the replacement.
bool ModuleConfigurator::CheckNothingIsRegistered() const
{
    if (_getter->GetAll<IModule>().empty())
        return true;
    Engine::Log::Warning("Module were already installed");
    return false;
}

} // namespace Zavrinto::Core
