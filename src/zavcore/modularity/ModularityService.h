#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/core/OrderedMap.h"
#include "zavcore/modularity/IModularityService.h"
#include "zavcore/modularity/ModuleConfigurator.h"

namespace Engine {
class SceneObject;
}

namespace Zavrinto::Core {

/// The one module registry. It lasts from the first Instance to TearDown, which is one load of the main scene.
class ModularityService final : public IModularityService {
public:
    /// The generation that modules are expected to be built for.
    static constexpr ModularityVersion Version = ModularityVersion::Gen5;
    static constexpr const char* SceneObjectName = "(singleton) Modularity";

    /// Null while TearDown runs.
    static ModularityService* Instance();
    /// The parent of the objects that native code calls; null without an engine.
    static Engine::SceneObject* ModularitySceneObject();

    using IModularityService::Install;
    using IModularityService::Uninstall;

    bool IsReady() const override { return _isReady; }
    void Initialize() override;
    IModule& Install(const ModuleType& moduleType) override;
    /// Uninstalls everything. The modules and this object are freed at the frame's next safe point.
    void TearDown();

    IModularityConfigurator& Configurator() { return _configurator; }

private:
    /// Keeps the dependencies that are not installed yet, in the order they were named.
    class TransitiveDependenciesManager {
    public:
        explicit TransitiveDependenciesManager(ModularityService& service) : _service(service) {}

        void OnInstalled(const IModule& module);
        void InstallPending();

    private:
        using Pending = Engine::OrderedMap<std::string, ModuleType>;

        ModularityService& _service;
        Pending _transitiveDependencies;
    };

    IModule& InstallInstance(ModulePtr instance) override;
    ModulePtr Uninstall(const std::type_info& type) override;
    const IModuleGetter& Modules() const override { return _configurator.ModuleGetter(); }
    IModule& InstallRegistered(IModule& module);

    ModuleConfigurator _configurator;
    TransitiveDependenciesManager _dependencies{*this};
    bool _isReady = false;
};

/// Bound in the context that installs the modules, to tear them down with it.
class ModularityServiceDisposeHandler final : public Engine::IDisposable {
public:
    void Dispose() override;
};

} // namespace Zavrinto::Core
