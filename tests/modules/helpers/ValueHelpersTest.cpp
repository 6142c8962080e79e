/*
 * Checks three helpers against the engine beneath them: flags stored as integers in the
 * preferences, times expressed as a count of milliseconds, and the release of generated meshes.
 * The tests share only the engine fixture, whose Step ends the frame that a destruction waits for.
 */
#include "engine/render/Mesh.h"
#include "engine/storage/Preferences.h"
#include "modules/helpers/DateTimeExtensions.h"
#include "modules/helpers/GeneratedAssetsHelper.h"
#include "modules/helpers/PlayerPrefsHelper.h"
#include "tests/engine/support/TestEngine.h"

namespace Testing {

namespace {

using namespace Engine;
using namespace Zavrinto::Modules;

using ValueHelpersTest = EngineTest;

TEST_F(ValueHelpersTest, StoredFlagsAreAnyNumberButZero)
{
    PlayerPrefsHelper::SetBool("flag.on", true);
    PlayerPrefsHelper::SetBool("flag.off", false);
    EXPECT_EQ(Preferences::GetInt("flag.on"), 1);
    EXPECT_EQ(Preferences::GetInt("flag.off"), 0);

    Preferences::SetInt("flag.two", 2);
    Preferences::SetInt("flag.negative", -1);
    // Where a number is stored, the fallback is the opposite of the expected value, so a lookup
    // that wrongly fell back would show. Only the missing key returns whatever fallback it is
    // given.
    for (const auto& [key, fallback, expected] : {std::tuple{"flag.two", false, true},
                                                  {"flag.negative", false, true},
                                                  {"flag.off", true, false},
                                                  {"flag.missing", true, true},
                                                  {"flag.missing", false, false}})
        EXPECT_EQ(PlayerPrefsHelper::GetBool(key, fallback), expected) << key << " " << fallback;
}

TEST_F(ValueHelpersTest, TimesBecomeMillisecondsSince1970)
{
    EXPECT_EQ(DateTimeExtensions::ToDouble(DateTime::UnixEpoch()), 0);
    EXPECT_EQ(DateTimeExtensions::ToDouble(DateTime::UnixEpoch() + TimeSpan::FromSeconds(1)), 1000);
    EXPECT_EQ(DateTimeExtensions::ToDouble(DateTime::FromUnixMilliseconds(-1500)), -1500);
}

TEST_F(ValueHelpersTest, DestroyingClearsTheReferenceAndFreesTheAssetAfterTheFrame)
{
    MeshPtr none;
    GeneratedAssetsHelper::Destroy(none);
    EXPECT_EQ(none, nullptr);

    MeshPtr mesh = GeneratedAssetsHelper::CreateMesh("Scratch");
    // Watches the mesh without owning it. Destroy empties the caller's reference at once, but the
    // asset is expected to be gone only after the Step.
    const std::weak_ptr<Mesh> watched = mesh;
    GeneratedAssetsHelper::Destroy(mesh);
    EXPECT_EQ(mesh, nullptr);
    Step();
    EXPECT_TRUE(watched.expired());
}

} // namespace

} // namespace Testing
