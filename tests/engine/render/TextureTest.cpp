/*
 * Checks textures in memory, in files and on the graphics device. Most tests start from a picture
 * that is red below and blue above, so a flipped result is noticed. Blits carry textures into a
 * render target, and reading that back shows what the device really holds. Restart starts a new
 * run in mid-test, which separates textures that can be restored from their pixels from those that
 * cannot.
 */
#include "engine/core/Exceptions.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/support/TestEngine.h"

namespace Engine {
namespace {

using TextureTest = Testing::EngineTest;

TexturePtr RedBelowBlue()
{
    TexturePtr texture = Texture::Create(16, 32);
    texture->Fill(Colors::Blue);
    // Index 0 to 255 fills rows 0 to 15 from the bottom, half of the 32.
    for (int index = 0; index < 16 * 16; ++index)
        texture->SetPixel(index % 16, index / 16, Colors::Red);
    return texture;
}

TEST_F(TextureTest, FilesKeepThePictureTheRightWayUp)
{
    const TexturePtr original = RedBelowBlue();
    // A single clear pixel off the middle also shows mirroring and lost transparency.
    original->SetPixel(3, 30, Colors::Clear);
    const TexturePtr png = Texture::Decode(original->EncodeToPng());
    const TexturePtr jpeg = Texture::Decode(original->EncodeToJpeg());
    // Decode returns null on failure, so stop before using the results.
    ASSERT_TRUE(png && jpeg);
    EXPECT_TRUE(std::ranges::equal(png->Pixels(), original->Pixels()));
    // JPEG is lossy, so it is checked roughly and away from the colour edge.
    EXPECT_GT(jpeg->GetPixel(8, 2).R, 0.9f);
    // Half of the height is the edge between rows 15 and 16, so red and blue count equally.
    EXPECT_EQ(png->GetPixelBilinear(0.5f, 0.5f), (Color{0.5f, 0, 0.5f, 1}));
}

TEST_F(TextureTest, RefusesDamagedFilesAndBlocksThatDoNotFit)
{
    const std::string png = RedBelowBlue()->EncodeToPng();
    // The half file still begins as a proper PNG, so a check of its start would not be enough.
    for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, png.size() / 2)})
        EXPECT_EQ(Texture::Decode(bytes), nullptr);

    const std::vector<std::uint8_t> block(2 * 2 * 4);
    // Column 15 plus 2 passes the width of 16; below, 3 x 2 pixels need 24 bytes and the block has
    // 16.
    EXPECT_THROW(RedBelowBlue()->SetPixels(15, 0, 2, 2, block), std::out_of_range);
    EXPECT_THROW(RedBelowBlue()->SetPixels(0, 0, 3, 2, block), std::out_of_range);
}

TEST_F(TextureTest, ABlitShowsLaterChangesAlsoInTheNextRun)
{
    const TexturePtr source = RedBelowBlue();
    const RenderTexturePtr target = RenderTexture::Create(16, 32, 0);
    for (const Color color : {Colors::Green, Colors::White}) {
        // Draws the texture once before the change, so that the second blit has to renew what is
        // already on the device.
        Graphics::Blit(*source, *target);
        source->SetPixel(5, 20, color);
        Graphics::Blit(*source, *target);
        EXPECT_TRUE(std::ranges::equal(target->ReadBack()->Pixels(), source->Pixels()));
        Restart();
    }
}

TEST_F(TextureTest, TheAtlasCopyPastesOneCellAndKeepsTheRest)
{
    const TexturePtr page = Texture::Create(8, 8, {.MipMaps = true});
    page->SetPixel(1, 1, Colors::Green);
    // A reduced mip level would blend the single green pixel with its neighbours, so the copy has
    // to read the page at full size.
    Graphics::Settings().GlobalMipLimit = 1;
    const MaterialPtr paste = Material::Create("AtlasCopy");
    paste->SetTexture("_AtlasTex", page);
    // Places the paste in the upper right quarter, columns and rows 4 to 7. The scale below takes
    // the lower half of the source, so even the top row is red.
    paste->SetVector("_Placement", {0.5f, 0.5f, 1, 1});
    paste->SetVector("_PastedImageScale", {0, 0, 1, 0.5f});

    // The page is read during the copy, so the result goes to a separate target and is read back
    // into the page afterwards.
    const RenderTexturePtr target = RenderTexture::GetTemporary(8, 8);
    Graphics::Blit(*RedBelowBlue(), *target, paste.get());
    page->ReadPixels(*target);
    EXPECT_EQ(page->GetPixel(1, 1), Colors::Green);
    EXPECT_EQ(page->GetPixel(3, 7), Colors::Clear);
    EXPECT_EQ(page->GetPixel(4, 7), Colors::Red);

    RenderTexture::ReleaseTemporary(target);
    // A repeated release must not offer the texture twice: the last line has to get a different
    // one while target is in use.
    RenderTexture::ReleaseTemporary(target);
    EXPECT_NE(RenderTexture::GetTemporary(8, 8, 24), target);
    EXPECT_EQ(RenderTexture::GetTemporary(8, 8), target);
    EXPECT_NE(RenderTexture::GetTemporary(8, 8), target);
}

TEST_F(TextureTest, ATextureWithoutItsPixelsShowsEveryBlockAndIsClearElsewhere)
{
    const TexturePtr page = Texture::Create(16, 32, {.KeepPixels = false});
    std::vector<std::uint8_t> block(4 * 4 * 4);
    // Fills the block with opaque red, four bytes per pixel.
    for (std::size_t pixel = 0; pixel < block.size(); pixel += 4)
        std::ranges::copy(std::array<std::uint8_t, 4>{255, 0, 0, 255}, block.begin() + pixel);
    page->SetPixels(0, 0, 4, 4, block);
    EXPECT_TRUE(page->Pixels().empty());
    EXPECT_THROW(page->GetPixel(0, 0), InvalidOperationException);
    EXPECT_THROW(page->SetPixels(14, 0, 4, 4, block), std::out_of_range);

    const RenderTexturePtr target = RenderTexture::Create(16, 32, 0);
    Graphics::Blit(*page, *target);
    // The first block was set before any blit and this one after, so both ways of reaching the
    // device are covered.
    page->SetPixels(8, 20, 4, 4, block);
    Graphics::Blit(*page, *target);
    const TexturePtr shown = target->ReadBack();
    // Opposite corners of both blocks; the clear pixels below include direct neighbours, so a
    // block that is shifted or too large shows.
    for (const Vector2Int& pixel : {Vector2Int(0, 0), Vector2Int(3, 3), Vector2Int(8, 20), Vector2Int(11, 23)})
        EXPECT_EQ(shown->GetPixel(pixel.x, pixel.y), Colors::Red) << pixel.x << ", " << pixel.y;
    for (const Vector2Int& pixel : {Vector2Int(4, 4), Vector2Int(15, 31), Vector2Int(7, 20)})
        EXPECT_EQ(shown->GetPixel(pixel.x, pixel.y), Colors::Clear) << pixel.x << ", " << pixel.y;

    EXPECT_FALSE(page->LostPixels());
    // No copy of the pixels was kept, so the new run has nothing to restore them from, and the
    // page reports that.
    Restart();
    EXPECT_TRUE(page->LostPixels());
}

} // namespace
} // namespace Engine
