#pragma once

#include "zavcore/modularity/IModule.h"

namespace Zavrinto::Core {

/// Base of every module. A module's constructor takes nothing, names its version file and adds to `dependencyTypes`.
class BaseModule : public IModule {
public:
    const std::optional<ModuleVersion>& Version() const override { return _version; }
    const std::vector<ModuleType>& DependencyTypes() const override { return dependencyTypes; }
    void Install() override {}
    void VerifyDependencies(IModuleGetter& /*moduleList*/) override {}
    void Uninstall() override {}

protected:
    /// Without a version; the registry warns when it installs such a module.
    BaseModule() = default;
    /// Throws ModularityException when the resource is missing or malformed.
    explicit BaseModule(std::string_view versionFileName);

    std::vector<ModuleType> dependencyTypes;

private:
    std::optional<ModuleVersion> _version;
};

} // namespace Zavrinto::Core
