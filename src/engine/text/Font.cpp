/*
 * Turns one font file into shaped glyphs and drawable pictures, with HarfBuzz for layout and
 * metrics and a GlyphPainter for pixels. A caller opens the font, shapes a run of characters into
 * glyph ids, and then looks up the picture for each id. Measurements are divided by the units per
 * em, so callers can scale them to whatever font size they need. Pictures carry a paint callback
 * instead of pixels, so a lookup rasterises nothing.
 */
#include "engine/text/Font.h"

#include "engine/text/GlyphPainter.h"

#include <hb-ot.h>

namespace Engine {

namespace {

/// The colour font's pictures are 136 by 128 pixels.
constexpr int EmojiSide = 136;
constexpr Rect EmojiBox{0.02f, -0.25f, 1.2f, 1.2f};

/// A caret must be able to stand between "f" and "i".
constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

} // namespace

std::unique_ptr<Font> Font::Open(const std::filesystem::path& file)
{
    // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so these
    // two locals only drop their own share on return.
    const std::shared_ptr<hb_blob_t> blob(hb_blob_create_from_file(file.c_str()), hb_blob_destroy);
    const std::shared_ptr<hb_face_t> face(hb_face_create(blob.get(), 0), hb_face_destroy);
    // A missing file gives an empty blob and hence a face without glyphs, so this one test covers
    // both a missing and an unreadable font.
    if (hb_face_get_glyph_count(face.get()) == 0)
        return nullptr;
    return std::make_unique<Font>(file, std::shared_ptr<hb_font_t>(hb_font_create(face.get()), hb_font_destroy));
}

Font::Font(const std::filesystem::path& file, std::shared_ptr<hb_font_t> font)
    : _font(std::move(font)),
      _painter(std::make_shared<GlyphPainter>(file)),
      _unitsPerEm(static_cast<float>(hb_face_get_upem(hb_font_get_face(_font.get())))),
      _colored(hb_ot_color_has_png(hb_font_get_face(_font.get())))
{}

bool Font::Has(char32_t character) const
{
    hb_codepoint_t id = 0;
    return hb_font_get_nominal_glyph(_font.get(), character, &id);
}

std::vector<Font::PlacedGlyph> Font::Shape(std::u32string_view characters) const
{
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> owned(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_t* buffer = owned.get();
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index goes in as the cluster value, which HarfBuzz carries through shaping; it is how a
    // glyph finds its character again.
    for (unsigned index = 0; index < characters.size(); ++index)
        hb_buffer_add(buffer, characters[index], index);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_font.get(), buffer, &NoLigatures, 1);

    const bool rightToLeft = hb_buffer_get_direction(buffer) == HB_DIRECTION_RTL;
    // HarfBuzz returns right-to-left runs in visual order, leftmost glyph first. Reversing
    // restores reading order, which line breaking depends on.
    if (rightToLeft)
        hb_buffer_reverse(buffer);
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, nullptr);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<PlacedGlyph> glyphs(hb_buffer_get_length(buffer));
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        glyphs[i] = {.Id = infos[i].codepoint,
                     .Character = infos[i].cluster,
                     .Offset = Vector2(positions[i].x_offset, positions[i].y_offset) / _unitsPerEm,
                     .Advance = static_cast<float>(positions[i].x_advance) / _unitsPerEm,
                     .RightToLeft = rightToLeft};
    }
    return glyphs;
}

const Font::Glyph& Font::GetGlyph(unsigned id)
{
    // References into an unordered_map survive later insertions, so a returned glyph stays valid
    // while others are added.
    const auto found = _glyphs.find(id);
    return found != _glyphs.end() ? found->second : _glyphs.emplace(id, MakeGlyph(id)).first->second;
}

Font::Glyph Font::MakeGlyph(unsigned id) const
{
    hb_glyph_extents_t extents{};
    if (!hb_font_get_glyph_extents(_font.get(), id, &extents) || extents.width == 0 || extents.height == 0)
        return {};
    if (_colored) {
        // The callback shares ownership of the painter and does not capture the Font.
        const auto paint = [painter = _painter, id](Texture& pixels) { painter->PaintColor(id, pixels); };
        return {Sprite::Painted({}, {EmojiSide, EmojiSide}, paint), EmojiBox};
    }

    constexpr float Em = GlyphPainter::PixelsPerEm;
    constexpr float Range = GlyphPainter::DistanceRange;
    // HarfBuzz gives the top edge and a negative height, so min and max sort the corners. With
    // 1000 units per em, a left edge of 50 and a width of 500 become 2.8 and 30.8 pixels; the
    // range and the rounding widen that to -10 and 43, a texture 53 pixels wide.
    const Vector2 topLeft = Vector2(extents.x_bearing, extents.y_bearing) * Em / _unitsPerEm;
    const Vector2 bottomRight = topLeft + Vector2(extents.width, extents.height) * Em / _unitsPerEm;
    const Vector2 min = glm::floor(glm::min(topLeft, bottomRight) - Range);
    const Vector2 max = glm::ceil(glm::max(topLeft, bottomRight) + Range);
    const auto paint = [painter = _painter, id, min](Texture& pixels) { painter->PaintDistances(id, min, pixels); };
    return {Sprite::Painted({}, max - min, paint, {.PixelsPerUnit = Em, .DistanceRange = Range}),
            Rect::FromMinMax(min / Em, max / Em)};
}

} // namespace Engine
