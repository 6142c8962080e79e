/*
 * Turns a label's source string into a flat list of positioned glyphs, still without lines. The
 * markup is parsed into characters, control characters are cleaned up, each character is given a
 * font, and neighbours with the same font are shaped together. Line breaks and inline sprites have
 * no font and become single glyphs between the runs. Throughout, every glyph keeps the byte index
 * of its character, which is how carets are later matched to the source.
 */
#include "engine/text/ShapedText.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"
#include "engine/ui/SpriteAtlas.h"

#include <fmt/format.h>
#include <hb.h>

namespace Engine {

namespace {

using RichText::Character;

constexpr char32_t EllipsisCharacter = 0x2026;
constexpr char32_t ZeroWidthSpace = 0x200B;
constexpr char32_t ZeroWidthJoiner = 0x200D;
constexpr char32_t EmojiSelector = 0xFE0F;
/// An inline sprite is a little taller than the capitals and centred on them.
constexpr float SpriteHeight = 1.1f;
// With the height above, a sprite reaches from -0.2 to 0.9, so its middle is 0.35 above the
// baseline.
constexpr float SpriteBottom = -0.2f;
constexpr float SpriteMargin = 0.05f;

bool IsSpace(char32_t code)
{
    // 0x3000 is the wide space of Chinese and Japanese text.
    return code == ' ' || code == ZeroWidthSpace || code == 0x3000;
}

/// Chinese and Japanese have no spaces, and emoji need none.
bool StandsAlone(char32_t code)
{
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF) || code >= 0x1F000;
}

/// Accents, joiners and emoji tags must be shaped together with the character before them.
bool Attaches(char32_t code)
{
    const auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), code);
    return code == ZeroWidthJoiner || (code >= 0xE0020 && code <= 0xE007F) ||
           category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

/// Control characters have no glyph: a tab becomes a space, and the others vanish.
void ReplaceControls(std::vector<Character>& characters)
{
    for (Character& character : characters) {
        if (character.Code == '\t')
            character.Code = ' ';
    }
    // Carriage returns go too, so "\r\n" makes one line break. The remaining characters keep their
    // byte indices, which still refer to the unchanged source.
    std::erase_if(characters,
                  [](const Character& character) { return character.Code < ' ' && character.Code != '\n'; });
}

// What every glyph takes from its character, whether it comes from a font, a sprite or a line
// break. Picture and advance stay empty for the caller to fill in.
ShapedGlyph BlankGlyph(const Character& character)
{
    return {
        .Scale = character.Scale,
        .Color = character.Color,
        .ByteIndex = character.ByteIndex,
        .IsSpace = IsSpace(character.Code),
        .IsLineBreak = character.Code == '\n',
        .MayBreakAfter = IsSpace(character.Code) || StandsAlone(character.Code) || character.Code == '-',
    };
}

ShapedGlyph SpriteGlyph(const Character& character)
{
    ShapedGlyph glyph = BlankGlyph(character);
    glyph.Picture = Global<InlineSprites>().Find(character.SpriteName);
    // An unknown sprite leaves a glyph without width, which still holds a place for the caret.
    if (!glyph.Picture) {
        Log::Warning(fmt::format("There is no inline sprite named \"{}\".", character.SpriteName));
        return glyph;
    }
    const float scale = character.Scale;
    // The width follows the picture's proportions: 64 by 32 pixels give 2.2, and 2.3 of advance
    // with a margin on both sides.
    const float width = SpriteHeight * glyph.Picture->Size().x / glyph.Picture->Size().y;
    glyph.Box = {SpriteMargin * scale, SpriteBottom * scale, width * scale, SpriteHeight * scale};
    glyph.Advance = (width + 2 * SpriteMargin) * scale;
    return glyph;
}

void AppendRun(std::span<const Character> run, Font& font, std::vector<ShapedGlyph>& glyphs)
{
    // One code per character, so that an index from the font is also an index into the run.
    std::u32string codes;
    for (const Character& character : run)
        codes += character.Code;

    for (const Font::PlacedGlyph& placed : font.Shape(codes)) {
        // One character may yield several glyphs. They get the same byte index, which keeps line
        // breaking from separating them.
        ShapedGlyph& glyph = glyphs.emplace_back(BlankGlyph(run[placed.Character]));
        const Font::Glyph& drawing = font.GetGlyph(placed.Id);
        // Spaces lose whatever the font draws for them, such as a box for a missing zero-width
        // space, but keep their advance.
        glyph.Picture = glyph.IsSpace ? nullptr : drawing.Picture.get();
        glyph.Box = Rect::FromMinMax((drawing.Box.Min() + placed.Offset) * glyph.Scale,
                                     (drawing.Box.Max() + placed.Offset) * glyph.Scale);
        glyph.Advance = placed.Advance * glyph.Scale;
        glyph.RightToLeft = placed.RightToLeft;
    }
}

/// Null for line breaks and sprites.
std::vector<Font*> ChooseFonts(std::span<const Character> characters)
{
    auto& library = Global<FontLibrary>();
    std::vector<Font*> fonts(characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const Character& character = characters[i];
        if (character.Code == '\n' || !character.SpriteName.empty())
            continue;
        // After a line break or sprite this is null, so an accent there has nothing to join and
        // looks for a font of its own.
        Font* previous = i > 0 ? fonts[i - 1] : nullptr;
        // The selector comes after the character it changes, hence the look ahead. A heart
        // followed by it takes the colour font even if an earlier family has a plain heart.
        const bool asEmoji = i + 1 < characters.size() && characters[i + 1].Code == EmojiSelector;
        const bool joined = previous && (Attaches(character.Code) || characters[i - 1].Code == ZeroWidthJoiner);
        // Keeps a sequence in one run: in person, joiner, person, the joiner takes the font of the
        // first and the second person follows it. The selector is passed on even if the font does
        // not list it, since splitting it off would break the sequence.
        if (joined && (previous->Has(character.Code) || character.Code == EmojiSelector))
            fonts[i] = previous;
        else if (asEmoji && library.Emoji() && library.Emoji()->Has(character.Code))
            fonts[i] = library.Emoji();
        else
            fonts[i] = library.FontFor(character.Code, character.Weight);
    }
    return fonts;
}

std::vector<ShapedGlyph> Shape(std::span<const Character> characters)
{
    const std::vector<Font*> fonts = ChooseFonts(characters);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(characters.size());
    // Runs are split by font alone. Scale and colour may change within a run, because AppendRun
    // reads them from each character.
    for (std::size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        const Character& first = characters[begin];
        end = begin + 1;
        // Also reached by ordinary characters when no font is installed; they become blank glyphs.
        if (!fonts[begin]) {
            glyphs.push_back(first.SpriteName.empty() ? BlankGlyph(first) : SpriteGlyph(first));
            continue;
        }
        while (end < characters.size() && fonts[end] == fonts[begin])
            ++end;
        AppendRun(characters.subspan(begin, end - begin), *fonts[begin], glyphs);
    }
    return glyphs;
}

} // namespace

ShapedText ShapeText(std::string_view source, const TextStyle& style)
{
    std::vector<Character> characters = RichText::Parse(source, style);
    ReplaceControls(characters);

    ShapedText shaped{.Glyphs = Shape(characters), .ByteCount = source.size()};
    if (style.Overflow == TextOverflow::Ellipsis) {
        // The ellipsis takes the label's own weight, scale and colour, not those of the text it
        // cuts off. It is shaped here because the layout has no access to fonts.
        const Character ellipsis{.Code = EllipsisCharacter, .Weight = style.Weight};
        shaped.Ellipsis = Shape({&ellipsis, 1}).front();
    }
    return shaped;
}

} // namespace Engine
