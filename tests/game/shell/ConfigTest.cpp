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
    Engine::Resources::Override("Generated/BuildConfig", R"({"AuthToken": "secret)");
    Context().Install<ConfigInstaller>();
    EXPECT_EQ(Context().Resolve<DotEnvConfig>().MasterServerURL, "");
    EXPECT_EQ(Context().TryResolve<BuildConfig>(), nullptr);
    EXPECT_FALSE(TakeError("secret"));
    EXPECT_EQ(TakeErrors().size(), 2u);
}

} // namespace

} // namespace Zavrinto::Game
