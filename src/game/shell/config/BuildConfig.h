#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zavrinto::Game {

struct BuildConfigConstants {
    static constexpr std::string_view ResourceName = "BuildConfig";
    static constexpr std::string_view AssetName = "BuildConfig.asset";
    static constexpr std::string_view ResourcesPath = "Generated/BuildConfig";
};

/// Where this build came from. A build may lack it, so ask with `Inject<BuildConfig>::TryGet`.
struct BuildConfig {
    /// Nothing for a missing file, and for a damaged one, which is logged.
    static std::optional<BuildConfig> Load();

    std::string BuiltCommitHash;
    std::string BuiltBranch;
    std::string BuildJobNumber;
    std::int64_t BuildTime = 0;
    /// Opens protected test servers. Secret: never log it.
    std::optional<std::string> AuthToken;
};

} // namespace Zavrinto::Game
