/*
 * Loads the two generated settings files through the installer and checks the result for shipped,
 * damaged and overridden content. Resources::Override replaces a file's text and has to come
 * before the install or Load that reads it.
 */
#include "engine/assets/Resources.h"
#include "game/shell/config/BuildConfig.h"
#include "game/shell/config/ConfigInstaller.h"
#include "game/shell/config/DotEnvConfig.h"
#include "tests/zavcore/support/CoreTest.h"

namespace Zavrinto::Game {

namespace {

using ConfigTest = Testing::CoreTest;

TEST_F(ConfigTest, ShippedBuildNamesAServerAndHoldsNoToken)
{
    Context().Install<ConfigInstaller>();
    EXPECT_NE(Context().Resolve<DotEnvConfig>().MasterServerURL, "");
    EXPECT_FALSE(Context().Resolve<BuildConfig>().AuthToken);
}

TEST_F(ConfigTest, DamagedFilesAreReportedAndLeftOut)
{
    Engine::Resources::Override("Generated/DotEnvConfig", "[");
    // Cut off inside the value, so an error message that quoted its input would reveal "secret".
    Engine::Resources::Override("Generated/BuildConfig", R"({"AuthToken": "secret)");
    Context().Install<ConfigInstaller>();
    // The two files fail differently: DotEnvConfig is still bound, with empty settings, while
    // BuildConfig is not bound at all.
    EXPECT_EQ(Context().Resolve<DotEnvConfig>().MasterServerURL, "");
    EXPECT_EQ(Context().TryResolve<BuildConfig>(), nullptr);
    EXPECT_FALSE(TakeError("secret"));
    // One error for each damaged file.
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(ConfigTest, SettingsReadAsWrittenAndTheTextFormNamesEachOne)
{
    Engine::Resources::Override("Generated/DotEnvConfig", R"({"PROFILE_NAME": "dev", "MASTER_SERVER_URL": "http://m",
        "ATTRIBUTION_USE_SANDBOX": true, "ATTRIBUTION_LOG_LEVEL": "verbose", "ADS_IOS_APP_KEY": "key"})");
    const DotEnvConfig config = DotEnvConfig::Load();
    EXPECT_EQ(config.AdsIosAppKey, "key");
    // Unset settings keep their label with nothing after it, and the flag prints as True.
    EXPECT_EQ(config.ToString(),
              "DotEnvConfig: PROFILE_NAME:dev; MASTER_SERVER_URL:http://m; SCRIPTING_DEFINE_SYMBOLS:\n"
              "ATTRIBUTION_ANDROID_APP_TOKEN:; ATTRIBUTION_IOS_APP_TOKEN:; "
              "ATTRIBUTION_USE_SANDBOX:True; ATTRIBUTION_LOG_LEVEL:verbose");
}

} // namespace

} // namespace Zavrinto::Game
