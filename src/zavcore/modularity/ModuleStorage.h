#pragma once

#include "zavcore/modularity/IModule.h"

namespace Zavrinto::Core {

/// Each gives the registered module, which is the earlier one when its class was registered before.
class IModuleRegisterer {
public:
    virtual ~IModuleRegisterer() = default;

    virtual IModule& Register(const ModuleType& type) = 0;
    virtual IModule& Register(ModulePtr instance) = 0;

    template <class T>
    T& Register()
    {
        return dynamic_cast<T&>(Register(ModuleType::Of<T>()));
    }
};

class IModuleUnregisterer {
public:
    virtual ~IModuleUnregisterer() = default;

    /// Throws ModularityException when there is no such module.
    virtual ModulePtr Unregister(const std::type_info& type) = 0;

    template <class T>
    std::shared_ptr<T> Unregister()
    {
        return std::dynamic_pointer_cast<T>(Unregister(typeid(T)));
    }
};

/// The registry's record of one module.
struct ModuleRefence {
    std::optional<ModuleVersion> Version;
    ModulePtr Instance;
};

/// Owns the registered modules, one of each class.
class ModuleStorage final : public IModuleRegisterer, public IModuleUnregisterer, public IModuleGetter {
public:
    using IModuleGetter::Contains;
    using IModuleGetter::Get;
    using IModuleGetter::GetAll;
    using IModuleRegisterer::Register;
    using IModuleUnregisterer::Unregister;

    IModule& Register(const ModuleType& type) override;
    IModule& Register(ModulePtr instance) override;
    ModulePtr Unregister(const std::type_info& type) override;
    IModule& Get(const std::type_info& type) const override;
    bool Contains(const std::type_info& type) const override;
    std::vector<ModulePtr> GetAll(const std::type_info& type) const override;

private:
    std::vector<ModuleRefence>::const_iterator Find(const std::type_info& type) const;

    std::vector<ModuleRefence> _references;
};

} // namespace Zavrinto::Core
