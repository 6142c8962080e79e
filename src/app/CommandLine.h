#pragma once

#include "engine/math/Geometry.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace Zavrinto::App {

/// The flags of the game's program.
struct CommandLine {
    /// Gives the program's exit code instead, once it has printed the help, the version or what is wrong.
    static std::variant<CommandLine, int> Parse(int argc, const char* const* argv);

    std::filesystem::path DataFolder;
    /// Empty for the build's own master server.
    std::string ServerUrl;
    Engine::Vector2Int Size{540, 960};
    bool Dev = false;
    bool Headless = false;
    std::optional<double> QuitAfterSeconds;
    std::filesystem::path Screenshot;
};

} // namespace Zavrinto::App
