/*
 * Holds one atlas texture divided into equal cells, filled in order of their index. ReplaceEntry
 * does the drawing: it measures the visible part of a render, pastes it into a cell and keeps the
 * resulting pixels for the next write; AddEntry does the same for the next unused cell. Serialize
 * stores the number of used cells and a PNG, and Deserialize accepts them only if both fit the
 * current settings. The dirty flag spares unchanged pages the encoding.
 */
#include "game/world/billboards/BillboardAtlasPage.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/storage/Files.h"

namespace Zavrinto::Game {

using namespace Engine;

Rect BillboardHelper::GetCropRect(const Texture& image)
{
    constexpr int BytesPerPixel = 4;
    const auto pixels = image.Pixels();
    // Starting from reversed bounds lets the first visible pixel set both, and leaves max at -1 if
    // there is none.
    Vector2Int min(image.Width(), image.Height());
    Vector2Int max(-1, -1);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            // Reads the last of the pixel's four bytes, its alpha: for the first pixel that is
            // byte 3.
            if (pixels[(y * image.Width() + x + 1) * BytesPerPixel - 1] == 0)
                continue;
            min = glm::min(min, Vector2Int(x, y));
            max = glm::max(max, Vector2Int(x, y));
        }
    }
    // The upper bound is exclusive, hence the 1: a single visible pixel at (3, 5) gives a
    // rectangle from (3, 5) to (4, 6). A wholly transparent image gives an empty one.
    return max.x < 0 ? Rect() : Rect::FromMinMax(min, max + 1);
}

Rect BillboardHelper::GetCropRectNormalized(const Texture& image)
{
    const Rect crop = GetCropRect(image);
    return Rect::FromMinMax(crop.Min() / image.Size(), crop.Max() / image.Size());
}

Vector4 BillboardHelper::RectToVector4MinMax(const Rect& rect)
{
    return {rect.Min(), rect.Max()};
}

Vector4 BillboardHelper::RectToVector4Xywh(const Rect& rect)
{
    return {rect.Min(), rect.Size()};
}

BillboardAtlasPage::BillboardAtlasPage(BillboardSettings settings, int atlasPageIndex)
    : _billboardSettings(std::move(settings)),
      _atlasPageIndex(atlasPageIndex),
      _atlasTexture(
          Engine::Texture::Create(_billboardSettings.AtlasWidth, _billboardSettings.AtlasHeight,
                                  {.MipMaps = true, .MipMapBias = _billboardSettings.MipMapBias, .KeepPixels = false}))
{
    // An empty extension yields the bare page name, such as BillboardAtlasPage_0.
    _atlasTexture->SetName(File("").filename());
}

int BillboardAtlasPage::Capacity() const
{
    const BillboardSettings& settings = _billboardSettings;
    // Each division rounds down, so only whole cells count: 1024 by 1024 with cells of 100 holds
    // 10 * 10.
    return (settings.AtlasWidth / settings.BillboardWidth) * (settings.AtlasHeight / settings.BillboardHeight);
}

Rect BillboardAtlasPage::GetAtlasEntryCoords(int index) const
{
    const Vector2Int page(_atlasTexture->Width(), _atlasTexture->Height());
    const Vector2Int cell(_billboardSettings.BillboardWidth, _billboardSettings.BillboardHeight);
    const Vector2Int grid = page / cell;
    // Spreads the leftover pixels between the cells. A page of 1024 with cells of 100 leaves 24, a
    // gap of 2 for each of 10 columns; index 11 is column 1, row 1, and starts at 1 * 102 + 1 =
    // 103 both ways.
    const Vector2Int gap = page % cell / grid;
    const Vector2Int corner = Vector2Int(index % grid.x, index / grid.x) * (cell + gap) + gap / 2;
    return Rect::FromMinMax(Vector2(corner) / Vector2(page), Vector2(corner + cell) / Vector2(page));
}

BillboardAtlasEntry BillboardAtlasPage::AddEntry(RenderTexture& render, std::string guid)
{
    BillboardAtlasEntry entry = ReplaceEntry(render, std::move(guid), _currentIndex);
    // Counted only after the drawing, so an exception there leaves the cell unused.
    ++_currentIndex;
    return entry;
}

BillboardAtlasEntry BillboardAtlasPage::ReplaceEntry(RenderTexture& render, std::string guid, int index)
{
    const Rect crop = BillboardHelper::GetCropRectNormalized(*render.ReadBack());
    const Rect cell = GetAtlasEntryCoords(index);

    // A clone takes the parameters, which keeps the material in the settings unchanged.
    const MaterialPtr paste = Require(_billboardSettings.AtlasCopyMaterial, "The atlas copy material").Clone();
    paste->SetTexture("_AtlasTex", _atlasTexture);
    paste->SetVector("_Placement", BillboardHelper::RectToVector4MinMax(cell));
    // The crop goes in as corner and size, unlike the cell above, which goes in as two corners.
    paste->SetVector("_PastedImageScale", BillboardHelper::RectToVector4Xywh(crop));
    // The page is drawn into a temporary target because the atlas itself is an input of the same
    // pass.
    RenderTexturePtr page = RenderTexture::GetTemporary(_atlasTexture->Width(), _atlasTexture->Height());
    Graphics::Blit(render, *page, paste.get());
    // Kept until the page is stored, so Serialize needs no second readback.
    _unwritten = page->ReadBack();
    _atlasTexture->SetPixels(0, 0, _unwritten->Width(), _unwritten->Height(), _unwritten->Pixels());
    RenderTexture::ReleaseTemporary(std::move(page));

    _dirty = true;
    return {_atlasPageIndex, index, _atlasTexture, BillboardHelper::RectToVector4Xywh(cell), crop, std::move(guid)};
}

bool BillboardAtlasPage::Serialize()
{
    if (!_dirty)
        return true;
    const TexturePtr pixels = PixelsToWrite();
    if (!pixels) {
        Log::Warning(
            Format("Could not serialize atlas page {0}: '{1}'", _atlasPageIndex, "there is nothing to draw with"));
        return false;
    }
    try {
        // The page counts as stored only once both files are written; a failure in either leaves
        // it dirty and its pixels kept.
        Files::WriteAtomically(InfoFile(), std::to_string(_currentIndex));
        Files::WriteAtomically(ImageFile(), pixels->EncodeToPng());
    } catch (const FileException& failure) {
        Log::Warning(Format("Could not serialize atlas page {0}: '{1}'", _atlasPageIndex, failure.what()));
        return false;
    }
    _unwritten = nullptr;
    _dirty = false;
    return true;
}

TexturePtr BillboardAtlasPage::PixelsToWrite()
{
    // Without kept pixels, as when a page already stored is marked dirty again, they have to be
    // read from the texture. If that can't be done, the null returned here makes Serialize fail.
    if (_unwritten || !Graphics::CanDraw() || _atlasTexture->LostPixels())
        return _unwritten;
    RenderTexturePtr copy = RenderTexture::GetTemporary(_atlasTexture->Width(), _atlasTexture->Height());
    Graphics::Blit(*_atlasTexture, *copy);
    TexturePtr pixels = copy->ReadBack();
    RenderTexture::ReleaseTemporary(std::move(copy));
    return pixels;
}

bool BillboardAtlasPage::Deserialize()
{
    const auto info = Files::Read(InfoFile());
    const auto used = Strings::ParseNumber<int>(Strings::Trim(info.value_or("")));
    // The count must fit the capacity under the present settings, as AddEntry continues from it.
    if (info && (!used || *used < 0 || *used > Capacity())) {
        Log::Warning("Could not determine current index");
        return false;
    }
    const TexturePtr image = Engine::Texture::Decode(Files::Read(ImageFile()).value_or(""));
    if (!info || !image || image->Size() != _atlasTexture->Size()) {
        Log::Warning(
            Format("Could not deserialize atlas page {0}: '{1}'", _atlasPageIndex, "a file is missing or damaged"));
        return false;
    }
    // The texture and the count change only after all checks have passed.
    _atlasTexture->SetPixels(0, 0, image->Width(), image->Height(), image->Pixels());
    _currentIndex = *used;
    _dirty = false;
    return true;
}

std::filesystem::path BillboardAtlasPage::File(const char* extension) const
{
    return Files::PersistentDataPath() / ("BillboardAtlasPage_" + std::to_string(_atlasPageIndex) + extension);
}

} // namespace Zavrinto::Game
