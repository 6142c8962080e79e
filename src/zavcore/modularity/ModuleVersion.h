#pragma once

#include <boost/describe/enum.hpp>
#include <string>
#include <string_view>

namespace Zavrinto::Core {

/// The generations of the module system.
enum class ModularityVersion { Gen1, Gen2, Gen3, Gen4, Gen5 };
BOOST_DESCRIBE_ENUM(ModularityVersion, Gen1, Gen2, Gen3, Gen4, Gen5)

/// A module's version, written as "Gen5-2.3.1".
struct ModuleVersion {
    ModuleVersion(ModularityVersion modularity, int major, int minor, int fixes);
    /// Throws a ModularityException that names the file.
    ModuleVersion(std::string_view text, std::string_view fileName);

    std::string ToString() const;

    ModularityVersion Modularity;
    int Major;
    int Minor;
    int Fixes;
};

} // namespace Zavrinto::Core
