/*
 * Turns a string and a style into quads by way of two cached steps: Shaped makes the glyphs, and
 * Arranged lays them out in the present rectangle. A new text or style drops both through
 * Invalidate, a new rectangle costs only the layout, and a new font material only the vertices.
 * Queries about lines and carets share the layout that is drawn, while PreferredSize measures the
 * shaped text without it.
 */
#include "engine/ui/Text.h"

#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

namespace {

constexpr float SmallestFontSize = 1;

/// Shadows, outlines and faces are each drawn for the whole text, so that no outline covers a neighbour's face.
struct Pass {
    /// Nothing for the faces.
    std::optional<Engine::Color> Color;
    // In font sizes: 0.1 at size 40 moves a glyph of scale 1 by 4 units.
    Vector2 Offset{0, 0};
    float Dilation = 0;
    float Softness = 0;
};

Color ColorOf(const ShapedGlyph& glyph, const Pass& pass, Color label, Color face)
{
    // A picture keeps its own colours and only fades with the label.
    if (!glyph.Picture->IsDistanceField())
        return Colors::White.WithAlpha(label.A);
    // A glyph's own colour replaces the label's but fades with it: 0.5 under a label at 0.5 gives
    // 0.25. A shadow or outline takes over just that alpha, so one of 0.4 ends at 0.1.
    const Color own = glyph.Color ? glyph.Color->WithAlpha(glyph.Color->A * label.A) : label;
    return pass.Color ? pass.Color->WithAlpha(pass.Color->A * own.A) : own * face;
}

void AddPass(VertexHelper& mesh, const TextLayout& layout, const Pass& pass, Color label, Color face)
{
    const auto& letters = layout.Letters();
    const float size = layout.FontSize();
    for (std::size_t index = 0; index < letters.size(); ++index) {
        const ShapedGlyph& glyph = *letters[index].Glyph;
        // Without a distance field there is nothing to widen or blur, so pictures appear in the
        // face pass alone.
        if (pass.Color && !glyph.Picture->IsDistanceField())
            continue;
        const Vector2 origin = letters[index].Pen + pass.Offset * size * glyph.Scale;
        const Rect box = Rect::FromMinMax(origin + glyph.Box.Min() * size, origin + glyph.Box.Max() * size);
        const Rect part = glyph.Picture->PartCoveredBy(pass.Dilation + pass.Softness);
        // The box is cut by the same fractions as the texture coordinates, so the letter stays in
        // place: 0.1 to 0.9 of a box from 100 to 120 is 102 to 118.
        const Rect area = Rect::FromMinMax(box.Min() + box.Size() * part.Min(), box.Min() + box.Size() * part.Max());
        mesh.AddQuad(area, part, ColorOf(glyph, pass, label, face), {glyph.Picture, pass.Dilation, pass.Softness});
        for (UiVertex& vertex : mesh.Vertices().last(4)) {
            // Leaves out the pass's offset, so that a mesh effect moves a letter's shadow, outline
            // and face about one centre. The numbers also agree between passes, since skipped
            // pictures are counted.
            vertex.Uv2 = letters[index].Pen + glyph.Box.Center() * size;
            vertex.Uv3 = {index, letters.size()};
        }
    }
}

} // namespace

struct Text::Cache {
    ShapedText Shaped;
    std::optional<TextLayout> Layout;
    /// The rectangle that the layout was made for.
    Rect Area;
};

Text::Text()
{
    SetRaycastTarget(false);
}

// Has to be here, where Cache is complete, for the unique_ptr to delete it.
Text::~Text() = default;

void Text::SetText(std::string text)
{
    if (text == _text)
        return;
    _text = std::move(text);
    Invalidate();
}

std::string Text::PlainText() const
{
    std::string plain;
    for (const RichText::Character& character : RichText::Parse(_text, _style)) {
        // A character that stands for a sprite has no text to add.
        if (character.SpriteName.empty())
            Utf8::Append(plain, character.Code);
    }
    return plain;
}

void Text::SetStyle(const TextStyle& style)
{
    if (style == _style)
        return;
    _style = style;
    // ChangeStyle comes through here too, so this one line keeps the font size at 1 or more for
    // every setter.
    _style.FontSize = std::max(SmallestFontSize, style.FontSize);
    Invalidate();
}

template <class T>
void Text::ChangeStyle(T TextStyle::* setting, T value)
{
    // Works on a copy, because SetStyle must still see the old style to notice a difference.
    TextStyle style = _style;
    style.*setting = value;
    SetStyle(style);
}

void Text::SetFontSize(float size)
{
    ChangeStyle(&TextStyle::FontSize, size);
}

void Text::SetMinFontSize(float size)
{
    ChangeStyle(&TextStyle::MinFontSize, size);
}

void Text::SetWeight(FontWeight weight)
{
    ChangeStyle(&TextStyle::Weight, weight);
}

void Text::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical)
{
    ChangeStyle(&TextStyle::Horizontal, horizontal);
    ChangeStyle(&TextStyle::Vertical, vertical);
}

void Text::SetOverflow(TextOverflow overflow)
{
    ChangeStyle(&TextStyle::Overflow, overflow);
}

void Text::SetWordWrap(bool wrap)
{
    ChangeStyle(&TextStyle::WordWrap, wrap);
}

void Text::SetRichText(bool rich)
{
    ChangeStyle(&TextStyle::RichText, rich);
}

void Text::SetFontMaterial(const FontMaterial& material)
{
    if (std::exchange(_fontMaterial, material) != material)
        SetVerticesDirty();
}

float Text::FittedFontSize() const
{
    return Arranged().Layout->FontSize();
}

int Text::LineCount() const
{
    return Arranged().Layout->LineCount();
}

bool Text::IsOverflowing() const
{
    return Arranged().Layout->IsOverflowing();
}

Rect Text::CaretRect(std::size_t byteIndex) const
{
    return Arranged().Layout->CaretRect(byteIndex);
}

std::size_t Text::CaretIndexAt(Vector2 localPoint) const
{
    return Arranged().Layout->CaretIndexAt(localPoint);
}

float Text::PreferredSize(int axis) const
{
    if (_text.empty())
        return 0;
    // The width is measured without a limit, so that nothing wraps. The height depends on the
    // present width, so a layout has to settle the width first.
    const float width = axis == 0 ? std::numeric_limits<float>::infinity() : GetRectTransform().Size().x;
    // Rounded up, so that a rectangle of this size is not a fraction too small: 80.2 becomes 81.
    return std::ceil(TextLayout::Measure(Shaped().Shaped, _style, width)[axis]);
}

void Text::OnPopulateMesh(VertexHelper& mesh)
{
    const TextLayout& layout = *Arranged().Layout;
    const FontMaterial& look = _fontMaterial;
    const auto add = [&](const Pass& pass) { AddPass(mesh, layout, pass, GetColor(), look.FaceColor); };
    // Later quads cover earlier ones, hence shadow, outline and then faces. The shadow is widened
    // by the outline, so that it fits the outlined letter.
    if (look.ShadowColor.A > 0)
        add({look.ShadowColor, look.ShadowOffset, look.OutlineWidth, look.ShadowSoftness});
    if (look.OutlineWidth > 0)
        add({.Color = look.OutlineColor, .Dilation = look.OutlineWidth});
    add({});
}

void Text::Invalidate()
{
    // References from Shaped and Arranged end here.
    _cache.reset();
    SetVerticesDirty();
    SetLayoutDirty();
}

Text::Cache& Text::Shaped() const
{
    if (!_cache)
        _cache = std::make_unique<Cache>(ShapeText(_text, _style));
    return *_cache;
}

Text::Cache& Text::Arranged() const
{
    Cache& cache = Shaped();
    const Rect area = GetRectTransform().GetRect();
    // Compares the whole rectangle, as a new pivot shifts the local space that the letters are
    // placed in even when the size stays.
    if (!cache.Layout || cache.Area != area) {
        cache.Layout.emplace(cache.Shaped, _style, area);
        cache.Area = area;
    }
    return cache;
}

} // namespace Engine
