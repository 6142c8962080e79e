#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/RenderTypes.h"

#include <filesystem>

namespace Zavrinto::Game {

/// In pixels. The cache is dropped when any of these changes, but for the material.
struct BillboardSettings {
    int RenderWidth = 700;
    int RenderHeight = 700;
    int AtlasWidth = 1024;
    int AtlasHeight = 1024;
    int BillboardWidth = 254;
    int BillboardHeight = 254;
    float MipMapBias = 0;
    int BillboardCacheVersion = 0;
    Engine::MaterialPtr AtlasCopyMaterial;
};

/// One stored picture.
struct BillboardAtlasEntry {
    int AtlasPageIndex = 0;
    int AtlasIndex = 0;
    Engine::TexturePtr Texture;
    /// The cell, as x, y, width and height from 0 to 1.
    Engine::Vector4 Coords;
    /// The part of the render that was not transparent.
    Engine::Rect CropRectNormalized;
    std::string Guid;
};

namespace BillboardHelper {

/// The box of pixels that are not fully transparent; all zero when there are none.
Engine::Rect GetCropRect(const Engine::Texture& image);
Engine::Rect GetCropRectNormalized(const Engine::Texture& image);
Engine::Vector4 RectToVector4MinMax(const Engine::Rect& rect);
Engine::Vector4 RectToVector4Xywh(const Engine::Rect& rect);

} // namespace BillboardHelper

/// A texture of equal cells, which are taken in order and never freed. The atlas owns it. Writing a page that is not
/// new needs a graphics context.
class BillboardAtlasPage {
public:
    BillboardAtlasPage(BillboardSettings settings, int atlasPageIndex);

    int Capacity() const;
    int Used() const { return _currentIndex; }
    bool IsFree() const { return Used() < Capacity(); }
    const Engine::TexturePtr& Texture() const { return _atlasTexture; }
    Engine::Rect GetAtlasEntryCoords(int index) const;

    BillboardAtlasEntry AddEntry(Engine::RenderTexture& render, std::string guid);
    /// Stretches what is not transparent in the render over the cell.
    BillboardAtlasEntry ReplaceEntry(Engine::RenderTexture& render, std::string guid, int index);

    void SetDirty() { _dirty = true; }
    /// Both log why when they answer false.
    bool Serialize();
    bool Deserialize();

private:
    std::filesystem::path File(const char* extension) const;
    std::filesystem::path InfoFile() const { return File(".txt"); }
    std::filesystem::path ImageFile() const { return File(".png"); }

    /// What is to be written, read back from the device when it is not at hand.
    Engine::TexturePtr PixelsToWrite();

    BillboardSettings _billboardSettings;
    int _atlasPageIndex;
    /// On the device only. Its picture stays in main memory, in `_unwritten`, only until it has been written.
    Engine::TexturePtr _atlasTexture;
    Engine::TexturePtr _unwritten;
    int _currentIndex = 0;
    bool _dirty = false;
};

} // namespace Zavrinto::Game
