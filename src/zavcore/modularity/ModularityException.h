/*
 * Defines the one exception type for module registry and version errors, together with its message
 * templates. A thrower picks a template and passes the arguments for its places. No error code is
 * kept, so only the text tells the cases apart.
 */
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Zavrinto::Core {

/// Misuse of the module registry, or a bad version text.
class ModularityException : public std::runtime_error {
public:
    static constexpr std::string_view ModuleNotInstalled = "No module of this ${0} type installed.";
    // Thrown by ModularityService::Initialize when the registry is empty.
    static constexpr std::string_view NoModuleInstalled = "No module installed.";
    static constexpr std::string_view ModuleNotFound = "No Module of type ${0} was found.";
    // Thrown at run time by Install<T>() without an instance: the registry does not construct
    // components itself.
    static constexpr std::string_view ModuleIsComponent =
        "The module you try (${0}) to install extend Component, you have to create the instance by yourself and use "
        "public T Install<T>(T instance)";
    // BaseModule throws this for an empty name, as a string_view does not tell null from empty.
    static constexpr std::string_view ModuleVersionNullFileName = "The module version file name is Null.";
    // Argument 0 is the resource name that was given to BaseModule.
    static constexpr std::string_view ModuleVersionFileNotFound = "The module version file (${0}) was not found";
    static constexpr std::string_view ModuleVersionCanNotBeParsed =
        "The module version can not be parse : In file ${0}.";
    static constexpr std::string_view ModuleVersionCanNotParseModularity =
        "The \"Modularity\" part of the module version can not be parse : In file ${0}.";
    static constexpr std::string_view ModuleVersionCanNotParseMajor =
        "The \"Major\" part of the module version can not be parse : In file ${0}.";
    static constexpr std::string_view ModuleVersionCanNotParseMinor =
        "The \"Minor\" part of the module version can not be parse : In file ${0}.";
    static constexpr std::string_view ModuleVersionCanNotParseFixes =
        "The \"Fixes\" part of the module version can not be parse : In file ${0}.";
    // Like the other templates with a place, it needs its argument: a place without one stays in
    // the text as "${0}".
    static constexpr std::string_view ModuleTypeIsNotAnIModule = "The type ${0} is not an IModule.";

    /// Puts argument i in place of each "${i}".
    explicit ModularityException(std::string_view message, std::initializer_list<std::string_view> arguments = {});
};

} // namespace Zavrinto::Core
