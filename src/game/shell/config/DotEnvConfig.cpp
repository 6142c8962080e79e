#include "game/shell/config/DotEnvConfig.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Zavrinto::Game {

using namespace Engine;

DotEnvConfig DotEnvConfig::Load()
{
    const auto text = Resources::LoadText(DotEnvConfigConstants::ResourcesPath);
    if (!text) {
        Log::Error(fmt::format("The configuration {} is missing.", DotEnvConfigConstants::ResourcesPath));
        return {};
    }
    try {
        const auto json = nlohmann::ordered_json::parse(*text);
        return {
            .ProfileName = json.value(PROFILE_NAME, ""),
            .MasterServerURL = json.value(MASTER_SERVER_URL, ""),
            .ScriptingDefineSymbols = json.value(SCRIPTING_DEFINE_SYMBOLS, ""),
            .AttributionAndroidAppToken = json.value(ATTRIBUTION_ANDROID_APP_TOKEN, ""),
            .AttributionIosAppToken = json.value(ATTRIBUTION_IOS_APP_TOKEN, ""),
            .AttributionUseSandbox = json.value(ATTRIBUTION_USE_SANDBOX, false),
            .AttributionLogLevel = json.value(ATTRIBUTION_LOG_LEVEL, ""),
            .AdsAndroidAppKey = json.value(ADS_ANDROID_APP_KEY, ""),
            .AdsIosAppKey = json.value(ADS_IOS_APP_KEY, ""),
        };
    } catch (const nlohmann::json::exception&) {
        // The parser's message quotes the file, which holds tokens.
        Log::Error(fmt::format("The configuration {} is damaged.", DotEnvConfigConstants::ResourcesPath));
        return {};
    }
}

std::string DotEnvConfig::ToString() const
{
    return "DotEnvConfig: PROFILE_NAME:" + ProfileName + "; MASTER_SERVER_URL:" + MasterServerURL +
           "; SCRIPTING_DEFINE_SYMBOLS:" + ScriptingDefineSymbols + "\n" +
           Format("{0}:{1}; {2}:{3}; {4}:{5}; {6}:{7}", ATTRIBUTION_ANDROID_APP_TOKEN, AttributionAndroidAppToken,
                  ATTRIBUTION_IOS_APP_TOKEN, AttributionIosAppToken, ATTRIBUTION_USE_SANDBOX, AttributionUseSandbox,
                  ATTRIBUTION_LOG_LEVEL, AttributionLogLevel);
}

} // namespace Zavrinto::Game
