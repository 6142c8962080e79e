/*
 * Loads and parses the version file of a module during construction; a failure throws, so a module
 * built through this constructor has a version once it exists.
 */
#include "zavcore/modularity/BaseModule.h"

#include "engine/assets/Resources.h"
#include "zavcore/modularity/ModularityException.h"

namespace Zavrinto::Core {

BaseModule::BaseModule(std::string_view versionFileName)
{
    if (versionFileName.empty())
        throw ModularityException(ModularityException::ModuleVersionNullFileName);
    const auto text = Engine::Resources::LoadText(versionFileName);
    if (!text)
        throw ModularityException(ModularityException::ModuleVersionFileNotFound, {versionFileName});
    _version.emplace(*text, versionFileName);
}

} // namespace Zavrinto::Core
