#pragma once

#include "engine/core/FullTypeName.h"
#include "engine/core/Signal.h"
#include "zavcore/modularity/IModule.h"
#include "zavcore/modularity/ModularityException.h"

namespace Engine {
class Component;
}

namespace Zavrinto::Core {

/// The registry of the framework's modules: install some, then Initialize. Misuse throws ModularityException.
class IModularityService {
public:
    virtual ~IModularityService() = default;

    virtual bool IsReady() const = 0;
    /// Installs the missing dependencies, lets every module verify its own, and raises OnReady.
    virtual void Initialize() = 0;

    /// Installing a class again runs the registered module's Install again.
    template <class T>
    T& Install()
    {
        if constexpr (std::is_base_of_v<Engine::Component, T>)
            throw ModularityException(ModularityException::ModuleIsComponent, {Engine::FullTypeName(typeid(T))});
        else
            return dynamic_cast<T&>(Install(ModuleType::Of<T>()));
    }

    template <class T>
    T& Install(std::shared_ptr<T> instance)
    {
        return instance ? dynamic_cast<T&>(InstallInstance(std::move(instance))) : Install<T>();
    }

    /// For a module that is a component. Its scene object must last until it is uninstalled.
    template <std::derived_from<IModule> T>
    T& Install(T& component)
    {
        return Install(std::shared_ptr<T>(&component, [](T*) {}));
    }

    template <class T>
    std::shared_ptr<T> Uninstall()
    {
        return std::dynamic_pointer_cast<T>(Uninstall(typeid(T)));
    }

    template <class T>
    T& Get() const
    {
        return Modules().Get<T>();
    }

    template <class T>
    bool Contains() const
    {
        return Modules().Contains<T>();
    }

    virtual IModule& Install(const ModuleType& moduleType) = 0;

    Engine::Signal<> OnReady;

protected:
    virtual IModule& InstallInstance(ModulePtr instance) = 0;
    virtual ModulePtr Uninstall(const std::type_info& type) = 0;
    virtual const IModuleGetter& Modules() const = 0;
};

} // namespace Zavrinto::Core
