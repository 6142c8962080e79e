/*
 * Keeps the one module registry and takes modules through their life. Installing registers a
 * module, runs its Install and notes which dependencies are missing. Initialize installs those,
 * lets the modules verify and then announces readiness. TearDown uninstalls everything and lets go
 * of the registry, so that the next Instance call makes a new one.
 */
#include "zavcore/modularity/ModularityService.h"

#include "engine/core/EnumNames.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "zavcore/modularity/ModularityUtils.h"

#include <atomic>
#include <fmt/format.h>
#include <mutex>

namespace Zavrinto::Core {

using namespace Engine;

namespace {

struct Singleton {
    std::recursive_mutex Lock;
    // Atomic because Instance reads it before it takes the lock.
    std::atomic<bool> IsQuitting = false;
    std::shared_ptr<ModularityService> Instance;
    Handle<SceneObject> Object;
};

// Code that runs without the engine gets a registry of its own, apart from the engine's global
// one.
Singleton& GetSingleton()
{
    static Singleton withoutEngine;
    return ModularityUtils::IsCodeExecutedInEngineContext() ? Global<Singleton>() : withoutEngine;
}

/// Services of the context that is ending may still refer to what a module made.
void FreeWhenSafe(std::shared_ptr<void> garbage)
{
    // Without a runtime the reference is dropped when this call ends, which frees the object at
    // once if it was the last one.
    if (Runtime* runtime = Runtime::TryCurrent())
        runtime->ReleaseLater(std::move(garbage));
}

// Only warns; the installation goes on. A module without a version is reported too, as "none".
void WarnIfIncompatible(const IModule& module)
{
    const auto& version = module.Version();
    if (version && version->Modularity == ModularityService::Version)
        return;
    Log::Warning(fmt::format("The module {} is not compatible with the modularity you are using : {} instead of {}.",
                             FullTypeName(typeid(module)), version ? EnumName(version->Modularity) : "none",
                             EnumName(ModularityService::Version)));
}

} // namespace

ModularityService* ModularityService::Instance()
{
    Singleton& singleton = GetSingleton();
    // Tested before the lock, so a module that asks for the registry during its own uninstall gets
    // null and not a half-emptied registry.
    if (singleton.IsQuitting)
        return nullptr;

    const std::lock_guard lock(singleton.Lock);
    if (singleton.Instance)
        return singleton.Instance.get();
    if (ModularityUtils::IsCodeExecutedInEngineContext()) {
        singleton.Object = &SceneObject::Create(SceneObjectName);
        singleton.Object->KeepAcrossScenes();
    }
    singleton.Instance = std::make_shared<ModularityService>();
    return singleton.Instance.get();
}

SceneObject* ModularityService::ModularitySceneObject()
{
    return GetSingleton().Object;
}

IModule& ModularityService::Install(const ModuleType& moduleType)
{
    return InstallRegistered(_configurator.ModuleRegisterer().Register(moduleType));
}

IModule& ModularityService::InstallInstance(ModulePtr instance)
{
    return InstallRegistered(_configurator.ModuleRegisterer().Register(std::move(instance)));
}

// Registration comes before this, so the module can already be found while its Install runs.
// Dependencies are noted last, so those that Install itself added are not counted as missing.
IModule& ModularityService::InstallRegistered(IModule& module)
{
    WarnIfIncompatible(module);
    _configurator.ModuleLifeCycle().Install(module);
    _dependencies.OnInstalled(module);
    return module;
}

ModulePtr ModularityService::Uninstall(const std::type_info& type)
{
    // This pointer keeps the module alive for its Uninstall, after the registry has let go of it.
    ModulePtr module = _configurator.ModuleUnregisterer().Unregister(type);
    _configurator.ModuleLifeCycle().Uninstall(*module);
    return module;
}

void ModularityService::Initialize()
{
    if (Modules().GetAll<IModule>().empty())
        throw ModularityException(ModularityException::NoModuleInstalled);
    // Pending dependencies come first, so that a module can find them when it verifies.
    _dependencies.InstallPending();
    _configurator.ModuleLifeCycle().VerifyDependencies();
    // Set before the signal, so that handlers of OnReady already see IsReady as true.
    _isReady = true;
    OnReady.Emit();
}

void ModularityService::TearDown()
{
    Singleton& singleton = GetSingleton();
    const std::lock_guard lock(singleton.Lock);
    singleton.IsQuitting = true;
    try {
        // GetAll returns a vector of its own, so uninstalling does not disturb the loop.
        for (const ModulePtr& module : Modules().GetAll<IModule>()) {
            // The typeid of this reference is the module's exact class, which the registry needs
            // to find it.
            const IModule& instance = *module;
            FreeWhenSafe(Uninstall(typeid(instance)));
        }
    } catch (...) {
        // Otherwise there would never be a registry again.
        singleton.IsQuitting = false;
        throw;
    }

    OnReady.Clear();
    if (SceneObject* object = std::exchange(singleton.Object, nullptr))
        object->DestroyImmediate();
    _isReady = false;
    singleton.IsQuitting = false;
    // Must stay last: it can give up the last reference to this object, so no member may be used
    // afterwards. The lock belongs to the singleton and outlives the service.
    FreeWhenSafe(std::move(singleton.Instance));
}

// A module that was pending is now installed, so its name goes out before its own missing
// dependencies come in.
void ModularityService::TransitiveDependenciesManager::OnInstalled(const IModule& module)
{
    _transitiveDependencies.erase(ShortTypeName(typeid(module)));
    for (const ModuleType& dependency : module.DependencyTypes()) {
        if (!_service.Modules().Contains(*dependency.Type))
            _transitiveDependencies.insert_or_assign(ShortTypeName(*dependency.Type), dependency);
    }
}

void ModularityService::TransitiveDependenciesManager::InstallPending()
{
    // What a pass uncovers collects in the emptied map, for the next pass.
    while (!_transitiveDependencies.empty()) {
        // If A needs B and B needs C, installing A leaves B pending. The first pass installs B,
        // which puts C in the map; the second installs C, and the map stays empty. If B and C were
        // pending together, B would add C again, and installing C later in the same pass would
        // erase it.
        for (const auto& [name, type] : std::exchange(_transitiveDependencies, {}))
            _service.Install(type);
    }
}

void ModularityServiceDisposeHandler::Dispose()
{
    // Null means that a TearDown is already running, so no second one starts.
    if (ModularityService* service = ModularityService::Instance())
        service->TearDown();
}

} // namespace Zavrinto::Core
