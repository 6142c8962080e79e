/*
 * Turns a JSON resource into the settings struct by way of a table that pairs each key with a
 * member pointer, so the loading loop needs no code per setting. The other two methods work on
 * loaded values: one resolves a page setting against the master server, and the other writes part
 * of the settings as text.
 */
#include "game/shell/config/DotEnvConfig.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "zavcore/config/DotEnvFieldAttribute.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Zavrinto::Game {

using namespace Engine;

namespace {

// A member without a row here keeps its default, whatever the file says. A row may point to a
// string or to a bool, and the visit in Load picks the matching type.
constexpr Core::DotEnvFieldAttribute<DotEnvConfig> Fields[] = {
    {DotEnvConfig::PROFILE_NAME, &DotEnvConfig::ProfileName},
    {DotEnvConfig::MASTER_SERVER_URL, &DotEnvConfig::MasterServerURL},
    {DotEnvConfig::SCRIPTING_DEFINE_SYMBOLS, &DotEnvConfig::ScriptingDefineSymbols},
    {DotEnvConfig::ATTRIBUTION_ANDROID_APP_TOKEN, &DotEnvConfig::AttributionAndroidAppToken},
    {DotEnvConfig::ATTRIBUTION_IOS_APP_TOKEN, &DotEnvConfig::AttributionIosAppToken},
    {DotEnvConfig::ATTRIBUTION_USE_SANDBOX, &DotEnvConfig::AttributionUseSandbox},
    {DotEnvConfig::ATTRIBUTION_LOG_LEVEL, &DotEnvConfig::AttributionLogLevel},
    {DotEnvConfig::ADS_ANDROID_APP_KEY, &DotEnvConfig::AdsAndroidAppKey},
    {DotEnvConfig::ADS_IOS_APP_KEY, &DotEnvConfig::AdsIosAppKey},
    {DotEnvConfig::LEGAL_SITE_URL, &DotEnvConfig::LegalSiteUrl},
    {DotEnvConfig::SURVEY_FORM_URL, &DotEnvConfig::SurveyFormUrl},
};

} // namespace

DotEnvConfig DotEnvConfig::Load()
{
    const auto text = Resources::LoadText(DotEnvConfigConstants::ResourcesPath);
    if (!text) {
        Log::Error(fmt::format("The configuration {} is missing.", DotEnvConfigConstants::ResourcesPath));
        return {};
    }
    try {
        const auto json = nlohmann::ordered_json::parse(*text);
        DotEnvConfig config;
        for (const auto& setting : Fields) {
            // An absent key leaves the struct's default. A value of the wrong type throws, and the
            // catch below then drops the whole configuration: the text "true" for the bool
            // ATTRIBUTION_USE_SANDBOX is enough.
            const auto fill = [&](auto field) { config.*field = json.value(setting.SettingName, config.*field); };
            std::visit(fill, setting.Field);
        }
        return config;
    } catch (const nlohmann::json::exception&) {
        // The parser's message quotes the file, which holds tokens.
        Log::Error(fmt::format("The configuration {} is damaged.", DotEnvConfigConstants::ResourcesPath));
        return {};
    }
}

std::string DotEnvConfig::PageUrl(const std::string& setting, const std::string& masterUrl)
{
    // With a master M, "/legal" gives M/legal, and an empty setting gives M itself. Only a leading
    // slash marks a path, so "legal" comes back unchanged.
    return setting.empty() || setting.starts_with('/') ? masterUrl + setting : setting;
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
