#pragma once

#include "zavcore/modularity/ModuleVersion.h"

#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

namespace Zavrinto::Core {

class IModule;
using ModulePtr = std::shared_ptr<IModule>;

/// A class of module, and the way to make one.
struct ModuleType {
    template <class T>
    static ModuleType Of()
    {
        if constexpr (std::is_convertible_v<T*, IModule*>)
            return {&typeid(T), []() -> ModulePtr { return std::make_shared<T>(); }};
        else
            return {&typeid(T), nullptr};
    }

    const std::type_info* Type;
    /// Null for a class that is no module.
    ModulePtr (*Create)();
};

/// Finds modules by their exact class: a base class or an interface finds nothing.
class IModuleGetter {
public:
    virtual ~IModuleGetter() = default;

    /// Throws ModularityException when there is none.
    virtual IModule& Get(const std::type_info& type) const = 0;
    virtual bool Contains(const std::type_info& type) const = 0;
    /// Every module in the order of registration for IModule, and none for any other type.
    virtual std::vector<ModulePtr> GetAll(const std::type_info& type) const = 0;

    template <class T>
    T& Get() const
    {
        return dynamic_cast<T&>(Get(typeid(T)));
    }

    template <class T>
    bool Contains() const
    {
        return Contains(typeid(T));
    }

    template <class T>
    std::vector<ModulePtr> GetAll() const
    {
        return GetAll(typeid(T));
    }
};

/// A feature of the framework that the registry makes, owns and takes through Install, VerifyDependencies and
/// Uninstall.
class IModule {
public:
    virtual ~IModule() = default;

    virtual const std::optional<ModuleVersion>& Version() const = 0;
    /// The registry installs those that are missing.
    virtual const std::vector<ModuleType>& DependencyTypes() const = 0;
    virtual void Install() = 0;
    /// Runs once every module is installed: the place to build what needs another module.
    virtual void VerifyDependencies(IModuleGetter& moduleList) = 0;
    /// Runs after the module was removed from the registry.
    virtual void Uninstall() = 0;
};

} // namespace Zavrinto::Core
