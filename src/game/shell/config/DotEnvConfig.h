#pragma once

#include <string>
#include <string_view>

namespace Zavrinto::Game {

struct DotEnvConfigConstants {
    static constexpr std::string_view ResourceName = "DotEnvConfig";
    static constexpr std::string_view AssetName = "DotEnvConfig.asset";
    static constexpr std::string_view ResourcesPath = "Generated/DotEnvConfig";
};

/// The servers and services that this build talks to. The application's context owns it.
struct DotEnvConfig {
    static constexpr const char* PROFILE_NAME = "PROFILE_NAME";
    static constexpr const char* MASTER_SERVER_URL = "MASTER_SERVER_URL";
    static constexpr const char* SCRIPTING_DEFINE_SYMBOLS = "SCRIPTING_DEFINE_SYMBOLS";
    static constexpr const char* ATTRIBUTION_ANDROID_APP_TOKEN = "ATTRIBUTION_ANDROID_APP_TOKEN";
    static constexpr const char* ATTRIBUTION_IOS_APP_TOKEN = "ATTRIBUTION_IOS_APP_TOKEN";
    static constexpr const char* ATTRIBUTION_USE_SANDBOX = "ATTRIBUTION_USE_SANDBOX";
    static constexpr const char* ATTRIBUTION_LOG_LEVEL = "ATTRIBUTION_LOG_LEVEL";
    static constexpr const char* ADS_ANDROID_APP_KEY = "ADS_ANDROID_APP_KEY";
    static constexpr const char* ADS_IOS_APP_KEY = "ADS_IOS_APP_KEY";
    static constexpr const char* LEGAL_SITE_URL = "LEGAL_SITE_URL";
    static constexpr const char* SURVEY_FORM_URL = "SURVEY_FORM_URL";

    /// A missing or damaged file gives a logged error and an empty configuration, at which the boot stops with an
    /// alert.
    static DotEnvConfig Load();

    std::string ToString() const;
    /// The address of a page setting: a full address stays as it is, and a path (or nothing) is taken on the master
    /// server, so that the pages come from whichever server the game plays on.
    static std::string PageUrl(const std::string& setting, const std::string& masterUrl);

    std::string ProfileName;
    std::string MasterServerURL;
    std::string ScriptingDefineSymbols;
    std::string AttributionAndroidAppToken;
    std::string AttributionIosAppToken;
    bool AttributionUseSandbox = false;
    std::string AttributionLogLevel;
    /// The ad library's keys, which ToString leaves out.
    std::string AdsAndroidAppKey;
    std::string AdsIosAppKey;
    /// Pages that open in the browser, as PageUrl reads them.
    std::string LegalSiteUrl;
    std::string SurveyFormUrl;
};

} // namespace Zavrinto::Game
