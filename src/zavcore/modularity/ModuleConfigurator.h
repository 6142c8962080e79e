/*
 * Splits the module registry into replaceable roles and keeps them together. The configurator
 * holds each role through a shared pointer and hands out references, so callers reach whichever
 * implementation is set at the moment of the call. The default life cycle forwards installing and
 * uninstalling to the module itself, and goes through the getter's modules to verify dependencies.
 */
#pragma once

#include "zavcore/modularity/ModuleStorage.h"

namespace Zavrinto::Core {

/// Makes the calls on the modules.
class IModuleLifeCycle {
public:
    virtual ~IModuleLifeCycle() = default;

    virtual void Install(IModule& module) = 0;
    virtual void VerifyDependencies() = 0;
    virtual void Uninstall(IModule& module) = 0;
};

// Keeps no list of its own: what it verifies is whatever the getter returns at the time of the
// call.
class ModuleLifeCycleManager final : public IModuleLifeCycle {
public:
    explicit ModuleLifeCycleManager(std::shared_ptr<IModuleGetter> getter) : _getter(std::move(getter)) {}

    void Install(IModule& module) override { module.Install(); }
    void VerifyDependencies() override;
    void Uninstall(IModule& module) override { module.Uninstall(); }

private:
    std::shared_ptr<IModuleGetter> _getter;
};

/// The four roles that the registry is made of. The first three can be replaced only while no module is registered.
class IModularityConfigurator {
public:
    virtual ~IModularityConfigurator() = default;

    // The reference is good only while its role stays in place, since a setter may release the
    // object behind it; fetch it again after a replacement.
    virtual IModuleRegisterer& ModuleRegisterer() const = 0;
    virtual IModuleUnregisterer& ModuleUnregisterer() const = 0;
    virtual IModuleGetter& ModuleGetter() const = 0;
    virtual IModuleLifeCycle& ModuleLifeCycle() const = 0;
    virtual void SetModuleRegisterer(std::shared_ptr<IModuleRegisterer> registerer) = 0;
    virtual void SetModuleUnregisterer(std::shared_ptr<IModuleUnregisterer> unregisterer) = 0;
    virtual void SetModuleGetter(std::shared_ptr<IModuleGetter> getter) = 0;
    virtual void SetModuleLifeCycle(std::shared_ptr<IModuleLifeCycle> lifeCycle) = 0;
};

/// Starts with one ModuleStorage in the first three roles.
class ModuleConfigurator final : public IModularityConfigurator {
public:
    ModuleConfigurator();

    // Dereferences without a check, as do the other three, so a setter must not be given null.
    IModuleRegisterer& ModuleRegisterer() const override { return *_registerer; }
    IModuleUnregisterer& ModuleUnregisterer() const override { return *_unregisterer; }
    IModuleGetter& ModuleGetter() const override { return *_getter; }
    IModuleLifeCycle& ModuleLifeCycle() const override { return *_lifeCycle; }
    void SetModuleRegisterer(std::shared_ptr<IModuleRegisterer> registerer) override;
    void SetModuleUnregisterer(std::shared_ptr<IModuleUnregisterer> unregisterer) override;
    void SetModuleGetter(std::shared_ptr<IModuleGetter> getter) override;
    void SetModuleLifeCycle(std::shared_ptr<IModuleLifeCycle> lifeCycle) override;

private:
    bool CheckNothingIsRegistered() const;

    // The first three point at the same object at the start. A replacement for one of them has to
    // work on the same modules as the other two, or the getter would not find what was registered.
    std::shared_ptr<IModuleRegisterer> _registerer;
    std::shared_ptr<IModuleUnregisterer> _unregisterer;
    std::shared_ptr<IModuleGetter> _getter;
    std::shared_ptr<IModuleLifeCycle> _lifeCycle;
};

} // namespace Zavrinto::Core
