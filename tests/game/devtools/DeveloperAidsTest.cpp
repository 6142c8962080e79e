/*
 * Checks the development helpers: reading TGA pictures, debug settings kept in the preferences,
 * the server list and the JSON readers of the quarter preview tool. A picture test describes a
 * file as a Tga, has Write put its bytes on disk and loads it into the fixture's texture, from
 * which Rgba reads single pixels back. Refused input is expected to leave a logged error, which
 * the tests take and inspect along with the return value.
 */
#include "engine/render/Texture.h"
#include "engine/storage/Preferences.h"
#include "game/devtools/ApplicationDebugService.h"
#include "game/devtools/ServerConfig.h"
#include "game/devtools/Texture2DExtension.h"
#include "game/devtools/tools/QuarterPreviewsGameTool.h"
#include "tests/engine/support/TestEngine.h"

#include <fstream>
#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Zavrinto::Game;
using ::testing::ElementsAre;

// The defaults describe an uncompressed true-colour picture of 2 by 1 pixels with 24 bits each, so
// a test names just the fields it varies. Pixels has no default: such a picture needs 2 * 1 * 3 =
// 6 bytes.
struct Tga {
    std::uint8_t ImageType = 2;
    std::uint8_t ColourMapType = 0;
    std::string Id;
    std::int16_t Width = 2;
    std::int16_t Height = 1;
    std::uint8_t Depth = 24;
    std::vector<std::uint8_t> Pixels;
};

class DeveloperAidsTest : public EngineTest {
public:
    std::filesystem::path Write(const Tga& tga)
    {
        // The header is 18 bytes long and starts zeroed, so the fields not set below, among them
        // origin and descriptor, stay 0. A zero descriptor means that rows are stored from the
        // bottom up.
        std::string bytes(18, '\0');
        // The ID length has a single byte, so an Id may have at most 255 characters.
        bytes[0] = static_cast<char>(tga.Id.size());
        bytes[1] = static_cast<char>(tga.ColourMapType);
        bytes[2] = static_cast<char>(tga.ImageType);
        // Sizes are stored low byte first. A height of -3 is 0xFFFD and becomes the bytes FD FF.
        bytes[12] = static_cast<char>(tga.Width & 0xFF);
        bytes[13] = static_cast<char>((tga.Width >> 8) & 0xFF);
        bytes[14] = static_cast<char>(tga.Height & 0xFF);
        bytes[15] = static_cast<char>((tga.Height >> 8) & 0xFF);
        bytes[16] = static_cast<char>(tga.Depth);
        bytes += tga.Id;
        bytes.append(tga.Pixels.begin(), tga.Pixels.end());
        // Successive calls overwrite one file, so a picture has to be loaded before the next is
        // written. The temporary stream closes at the end of its statement, which flushes the
        // bytes before the path is returned.
        const auto path = DataPath() / "picture.tga";
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    /// Red, green, blue and alpha of a pixel, counted from the bottom left.
    std::vector<int> Rgba(int x, int y) const
    {
        const auto pixels = texture->Pixels();
        // Pixels lie row by row with four bytes each: at a width of 2, pixel (1, 0) starts at byte
        // 4.
        const auto start = pixels.begin() + (y * texture->Width() + x) * 4;
        return {start, start + 4};
    }

    Engine::TexturePtr texture;
};

TEST_F(DeveloperAidsTest, TgaPicturesOfTwentyFourAndThirtyTwoBitsLoadBottomRowFirst)
{
    // Blue, green, red, and alpha for 32 bits; the image ID is skipped.
    ASSERT_TRUE(Texture2DExtension::LoadTGAImage(texture, Write({.Id = "note", .Pixels = {255, 0, 0, 0, 0, 255}})));
    EXPECT_EQ(texture->Width(), 2);
    // The first three bytes, 255 0 0, are blue, green and red, so they come back as pure blue.
    // Alpha is filled in as 255 because 24 bits carry none.
    EXPECT_THAT(Rgba(0, 0), ElementsAre(0, 0, 255, 255));
    EXPECT_THAT(Rgba(1, 0), ElementsAre(255, 0, 0, 255));

    ASSERT_TRUE(Texture2DExtension::LoadTGAImage(
        texture, Write({.Width = 1, .Height = 2, .Depth = 32, .Pixels = {0, 255, 0, 10, 0, 0, 0, 200}})));
    EXPECT_THAT(Rgba(0, 0), ElementsAre(0, 255, 0, 10));
    EXPECT_THAT(Rgba(0, 1), ElementsAre(0, 0, 0, 200));
}

TEST_F(DeveloperAidsTest, TgaPicturesThatCannotBeReadAsRawPixelsAreRefused)
{
    const std::pair<const char*, Tga> refused[] = {
        {"compressed", {.ImageType = 10, .Pixels = {1, 2, 3, 4, 5, 6}}},
        {"colour-mapped", {.ImageType = 1, .ColourMapType = 1, .Pixels = {1, 2, 3, 4, 5, 6}}},
        {"no width", {.Width = 0}},
        {"negative height", {.Height = -3}},
    };
    for (const auto& [name, tga] : refused) {
        // Emptied for each case, so that a texture left from an earlier load can't hide one that
        // was wrongly created.
        texture = nullptr;
        EXPECT_FALSE(Texture2DExtension::LoadTGAImage(texture, Write(tga))) << name;
        EXPECT_FALSE(texture) << name;
        EXPECT_FALSE(TakeErrors().empty()) << name;
    }

    // Three pixels of 16 bits fill the six bytes, so the depth is the only fault. Unlike the
    // refusals above, this one still leaves a texture with the width from the header.
    EXPECT_FALSE(
        Texture2DExtension::LoadTGAImage(texture, Write({.Width = 3, .Depth = 16, .Pixels = {1, 2, 3, 4, 5, 6}})));
    EXPECT_TRUE(TakeError("TGA texture had non 32/24 bit depth."));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);

    // Two bytes where six are needed: truncated pixel data throws instead of returning false.
    EXPECT_THROW(Texture2DExtension::LoadTGAImage(texture, Write({.Pixels = {1, 2}})), std::runtime_error);
}

TEST_F(DeveloperAidsTest, DebugSettingsLiveInTheStoredPreferences)
{
    ApplicationDebugService settings;
    EXPECT_FALSE(settings.IsSsoDisabled());
    EXPECT_FALSE(settings.SavedServerURL());

    settings.SetIsSsoDisabled(true);
    settings.SetSavedServerURL("http://localhost:8080");
    EXPECT_EQ(Engine::Preferences::GetInt(ApplicationDebugService::SsoDisabledKey), 1);
    EXPECT_EQ(settings.SavedServerURL(), "http://localhost:8080");

    // Just the stored value 1 counts as true, so 2 reads as false.
    Engine::Preferences::SetInt(ApplicationDebugService::SsoDisabledKey, 2);
    EXPECT_FALSE(settings.IsSsoDisabled());
    // Setting no URL removes the key instead of storing an empty text.
    settings.SetSavedServerURL(std::nullopt);
    EXPECT_FALSE(Engine::Preferences::HasKey(ApplicationDebugService::SavedServerURLKey));
}

TEST_F(DeveloperAidsTest, TheServerListHasSevenServersEndingWithTheLocalOne)
{
    const auto& servers = ServerConfig::ServerList();
    ASSERT_EQ(servers.size(), 7u);
    EXPECT_EQ(servers.front().ServerName, "Master (Continuous)");
    EXPECT_EQ(servers.back().ServerName, "Local");
    EXPECT_EQ(servers.back().MasterUrl, "http://127.0.0.1:8080");

    // A number where a list belongs gives an empty result and a logged error, not an exception.
    EXPECT_TRUE(ServerConfig::Parse("{\"servers\": 3}").empty());
    EXPECT_TRUE(TakeError("The server list cannot be read"));
}

TEST_F(DeveloperAidsTest, ThePreviewToolListsQuartersByIdAndSizesThoseOfTheBalanceTables)
{
    // With false the sizes come from the JSON, and a missing one becomes 0. The input has b before
    // a, so the expected order shows the sorting by id.
    const auto design = QuarterPreviewsGameTool::ParseQuarters(
        R"({"quarters": [{"id": "quarter.b", "assetId": "b", "width": 4, "height": 2}, {"id": "quarter.a"}]})", false);
    ASSERT_EQ(design.size(), 2u);
    EXPECT_EQ(design[0].id, "quarter.a");
    EXPECT_EQ(design[0].width, 0);
    EXPECT_EQ(design[1].assetId, "b");
    EXPECT_EQ(design[1].height, 2);

    // With true the entry gets the fixed balance size, although the JSON names no width.
    const auto balance = QuarterPreviewsGameTool::ParseQuarters(R"({"quarters": [{"id": "quarter.test_01"}]})", true);
    ASSERT_EQ(balance.size(), 1u);
    EXPECT_EQ(balance[0].width, QuarterPreviewsGameTool::BalanceQuarterSize);

    EXPECT_TRUE(QuarterPreviewsGameTool::ParseQuarters(R"({"quarters": [{"name": "x"}]})", false).empty());
    EXPECT_TRUE(TakeError("The quarters cannot be read"));
    EXPECT_EQ(QuarterPreviewsGameTool::ParseUpgradeLevels(
                  R"({"linearUpgradeLevels": [{"upgradedEntity": "building.a", "level": 3}]})")[0]
                  .level,
              3);
}

} // namespace
} // namespace Testing
