/*
 * Keeps the modules in a vector in registration order and looks them up by exact dynamic type.
 * Registering, removing and single lookups go through Find, a linear search, and that is how a
 * class stays limited to one module. A missing module is an exception in Get and Unregister, but a
 * plain false in Contains.
 */
#include "zavcore/modularity/ModuleStorage.h"

#include "engine/core/FullTypeName.h"
#include "zavcore/modularity/ModularityException.h"

#include <algorithm>

namespace Zavrinto::Core {

using Engine::FullTypeName;

IModule& ModuleStorage::Register(const ModuleType& type)
{
    if (!type.Create)
        throw ModularityException(ModularityException::ModuleTypeIsNotAnIModule, {FullTypeName(*type.Type)});
    return Register(type.Create());
}

IModule& ModuleStorage::Register(ModulePtr instance)
{
    if (!instance)
        throw std::invalid_argument("There is no module to register.");
    // Taken before the move below, because the pointer is null afterwards while the object lives
    // on in the vector.
    IModule& module = *instance;
    // A second module of the same class is not stored, and its version is not read; the caller
    // gets the first.
    if (const auto found = Find(typeid(module)); found != _references.end())
        return *found->Instance;
    _references.push_back({module.Version(), std::move(instance)});
    return module;
}

ModulePtr ModuleStorage::Unregister(const std::type_info& type)
{
    const auto found = Find(type);
    if (found == _references.end())
        throw ModularityException(ModularityException::ModuleNotFound, {FullTypeName(type)});
    // Copied before the erase, which destroys the stored pointer; this copy keeps the module alive
    // for the caller.
    ModulePtr removed = found->Instance;
    _references.erase(found);
    return removed;
}

IModule& ModuleStorage::Get(const std::type_info& type) const
{
    const auto found = Find(type);
    if (found == _references.end())
        throw ModularityException(ModularityException::ModuleNotInstalled, {FullTypeName(type)});
    return *found->Instance;
}

bool ModuleStorage::Contains(const std::type_info& type) const
{
    return Find(type) != _references.end();
}

std::vector<ModulePtr> ModuleStorage::GetAll(const std::type_info& type) const
{
    // Only IModule itself matches: even the class of a registered module gives an empty list.
    if (type != typeid(IModule))
        return {};
    std::vector<ModulePtr> modules;
    for (const ModuleRefence& reference : _references)
        modules.push_back(reference.Instance);
    return modules;
}

std::vector<ModuleRefence>::const_iterator ModuleStorage::Find(const std::type_info& type) const
{
    return std::ranges::find_if(_references, [&](const ModuleRefence& reference) {
        // Applied to a reference to a polymorphic class, typeid gives the object's actual class,
        // so a module is not found under a base class.
        const IModule& module = *reference.Instance;
        return typeid(module) == type;
    });
}

} // namespace Zavrinto::Core
