#pragma once

#include <string>
#include <variant>

namespace Zavrinto::Core {

/// Names the environment setting that fills one field of a build configuration.
template <class Config>
struct DotEnvFieldAttribute {
    const char* SettingName;
    std::variant<std::string Config::*, bool Config::*> Field;
};

} // namespace Zavrinto::Core
