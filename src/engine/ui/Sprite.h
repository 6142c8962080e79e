#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/RenderTypes.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

struct SpriteOptions {
    /// Left, bottom, right and top, in pixels: what a sliced image does not stretch.
    Vector4 Border{0, 0, 0, 0};
    float PixelsPerUnit = 1;
    /// Above zero, alpha is the distance to an edge: 0 this many pixels outside it, and 1 as far inside. The texture
    /// then holds alpha alone.
    float DistanceRange = 0;
};

/// A named, unchanging picture for the UI, shared by whoever shows it. All but those made by FromTexture are packed
/// beside the letters when they are first drawn, so that they cost no draw call.
class Sprite {
public:
    /// Fills a transparent texture. It runs at most once, and must capture nothing mortal.
    using Painter = std::function<void(Texture& pixels)>;

    static SpritePtr Painted(std::string name, Vector2Int size, Painter painter, const SpriteOptions& options = {});
    /// Takes the pixels of an Rgba32 texture as they are now.
    static SpritePtr FromPixels(std::string name, const Texture& pixels, const SpriteOptions& options = {});
    /// Another name for the same picture, which it shares rather than copies.
    static SpritePtr Showing(std::string name, SpritePtr shown);
    /// A square sprite of one colour emoji or flag, given as UTF-8. One that the font lacks logs an error and is blank.
    static SpritePtr FromEmoji(std::string name, std::string_view emoji);
    /// Is drawn straight from the texture, or from a part of it given in pixels: for large or changing pictures.
    static SpritePtr FromTexture(std::string name, TexturePtr texture, std::optional<Rect> part = std::nullopt);

    /// Use the functions above.
    Sprite(std::string name, Vector2Int textureSize, const SpriteOptions& options);

    const std::string& Name() const { return _name; }
    /// In canvas units, like the border.
    Vector2 Size() const { return _textureRect.Size() / _options.PixelsPerUnit; }
    Vector4 Border() const { return _options.Border / _options.PixelsPerUnit; }

    /// The sprite's own pixels, painted now if they have not been yet.
    const TexturePtr& GetTexture() const;
    Vector2 TextureSize() const { return _textureSize; }
    /// Its part of that texture, in pixels.
    const Rect& TextureRect() const { return _textureRect; }
    bool IsPacked() const { return _packed; }

    const SpriteOptions& Options() const { return _options; }
    bool IsDistanceField() const { return _options.DistanceRange > 0; }
    /// The texture coordinates beyond which nothing shows when a distance field's shape is grown by this many units.
    Rect PartCoveredBy(float growth) const;

private:
    std::string _name;
    SpriteOptions _options;
    Vector2Int _textureSize;
    Rect _textureRect;
    bool _packed = true;
    mutable Painter _painter;
    mutable TexturePtr _texture;
    /// The sprite whose picture this one shows, such as an emoji's glyph.
    SpritePtr _shown;
};

} // namespace Engine
