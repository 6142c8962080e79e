/*
 * Reads the optional build information from a JSON resource, and turns a missing or damaged text
 * into an empty result instead of an exception.
 */
#include "game/shell/config/BuildConfig.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "zavcore/json/JsonRecord.h"

#include <fmt/format.h>

namespace Zavrinto::Game {

// Boost.Describe reflects only the members listed here, so a new field has to be added to this
// list too.
BOOST_DESCRIBE_STRUCT(BuildConfig, (), (BuiltCommitHash, BuiltBranch, BuildJobNumber, BuildTime, AuthToken))

std::optional<BuildConfig> BuildConfig::Load()
{
    const auto text = Engine::Resources::LoadText(BuildConfigConstants::ResourcesPath);
    if (!text)
        return std::nullopt;
    try {
        return Core::Json::Deserialize<BuildConfig>(*text);
    } catch (const std::invalid_argument&) {
        // The parser's message may quote the token.
        Engine::Log::Error(fmt::format("The configuration {} is damaged.", BuildConfigConstants::ResourcesPath));
        return std::nullopt;
    }
}

} // namespace Zavrinto::Game
