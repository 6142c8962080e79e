/*
 * Makes sprites from painters, pixels, textures, emoji or other sprites, and puts off creating a
 * texture until GetTexture is called. That method defers to the shown sprite if there is one, then
 * to a texture it already has, and only then creates one and runs the painter. Since sprites are
 * handed out as const, the texture and the painter are mutable, and the first call changes them.
 */
#include "engine/ui/Sprite.h"

#include "engine/core/Exceptions.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"

#include <fmt/format.h>

namespace Engine {

namespace {

/// Room for smoothing the edge of a distance field that is drawn small, in its own pixels.
constexpr float EdgeRoom = 3;

// Shapes the whole sequence, because several code points can join into one glyph, and takes the
// first. Glyph 0 stands for a character that the font lacks.
SpritePtr FindEmoji(std::string_view emoji)
{
    Font* font = Global<FontLibrary>().Emoji();
    if (!font)
        return nullptr;
    std::u32string codes;
    for (std::size_t position = 0; position < emoji.size();)
        codes += Utf8::Next(emoji, position);
    const auto glyphs = font->Shape(codes);
    return glyphs.empty() || glyphs.front().Id == 0 ? nullptr : font->GetGlyph(glyphs.front().Id).Picture;
}

} // namespace

Sprite::Sprite(std::string name, Vector2Int textureSize, const SpriteOptions& options)
    : _name(std::move(name)),
      _options(options),
      _textureSize(textureSize),
      _textureRect(Rect::FromMinMax({0, 0}, textureSize))
{
    // The negated comparison turns away NaN as well as zero and less.
    if (textureSize.x < 1 || textureSize.y < 1 || !(options.PixelsPerUnit > 0))
        throw std::invalid_argument(fmt::format("The sprite \"{}\" has no size.", _name));
}

SpritePtr Sprite::Painted(std::string name, Vector2Int size, Painter painter, const SpriteOptions& options)
{
    auto sprite = std::make_shared<Sprite>(std::move(name), size, options);
    sprite->_painter = std::move(painter);
    return sprite;
}

SpritePtr Sprite::FromPixels(std::string name, const Texture& pixels, const SpriteOptions& options)
{
    if (pixels.Options().Format != TextureFormat::Rgba32 || pixels.Pixels().empty() || options.DistanceRange > 0)
        throw std::invalid_argument(fmt::format("The sprite \"{}\" needs Rgba32 pixels, and no distance field.", name));
    auto sprite = std::make_shared<Sprite>(std::move(name), Vector2Int(pixels.Size()), options);
    // There is no painter, so GetTexture only creates the texture. It is Rgba32 and of the same
    // size, as distance fields were refused above, and the pixels fit exactly.
    std::ranges::copy(pixels.Pixels(), sprite->GetTexture()->EditPixels().begin());
    return sprite;
}

SpritePtr Sprite::FromEmoji(std::string name, std::string_view emoji)
{
    const SpritePtr glyph = FindEmoji(emoji);
    if (!glyph) {
        Log::Error(fmt::format("There is no emoji \"{}\" for the sprite \"{}\".", emoji, name));
        return Painted(std::move(name), {1, 1}, nullptr);
    }
    return Showing(std::move(name), glyph);
}

SpritePtr Sprite::Showing(std::string name, SpritePtr shown)
{
    auto sprite =
        std::make_shared<Sprite>(std::move(name), Require(shown, "A shown sprite")._textureSize, shown->_options);
    // The constructor assumed a packed sprite that covers its whole texture, which does not hold
    // for one from FromTexture.
    sprite->_textureRect = shown->_textureRect;
    sprite->_packed = shown->_packed;
    // Moved last, as the lines above still read it.
    sprite->_shown = std::move(shown);
    return sprite;
}

SpritePtr Sprite::FromTexture(std::string name, TexturePtr texture, std::optional<Rect> part)
{
    const Vector2Int size = Require(texture, "A sprite's texture").Size();
    auto sprite = std::make_shared<Sprite>(std::move(name), size, SpriteOptions{});
    sprite->_textureRect = part.value_or(sprite->_textureRect);
    sprite->_texture = std::move(texture);
    sprite->_packed = false;
    return sprite;
}

const TexturePtr& Sprite::GetTexture() const
{
    if (_shown)
        return _shown->GetTexture();
    if (_texture)
        return _texture;
    _texture = Texture::Create(_textureSize.x, _textureSize.y,
                               {.Format = IsDistanceField() ? TextureFormat::Alpha8 : TextureFormat::Rgba32});
    // The painter is taken out before it runs, so it cannot run twice and its captures are freed
    // afterwards. As _texture is set by then, a painter that asks for this texture gets the one it
    // is filling.
    if (const Painter painter = std::exchange(_painter, nullptr))
        RunGuarded([&] { painter(*_texture); });
    return _texture;
}

Rect Sprite::PartCoveredBy(float growth) const
{
    // With a range of 8, one pixel per unit and a growth of 2, 8 - 2 - 3 = 3 pixels go unused on
    // each side, which leaves 0.1 to 0.9 of a texture 30 wide. Without a distance field the result
    // is the whole texture.
    const float unused = std::max(0.0f, _options.DistanceRange - growth * _options.PixelsPerUnit - EdgeRoom);
    const Vector2 inset = unused / TextureSize();
    return Rect::FromMinMax(inset, 1.0f - inset);
}

} // namespace Engine
