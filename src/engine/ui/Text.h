#pragma once

#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

#include <string>

namespace Engine {

/// A label of any UTF-8, with the tags of engine/text/RichText.h. Unlike an image it is no raycast target at first.
/// For mesh effects, each vertex has its letter's centre in Uv2, and its number and the count of letters in Uv3.
class Text : public Graphic, public ILayoutElement {
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// The text without its tags.
    std::string PlainText() const;

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    float FontSize() const { return _style.FontSize; }
    void SetFontSize(float size);
    /// Lets the text shrink as far as this size to fit; 0 switches that off.
    void SetMinFontSize(float size);
    void SetWeight(FontWeight weight);
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical = VerticalAlignment::Middle);
    void SetOverflow(TextOverflow overflow);
    void SetWordWrap(bool wrap);
    /// Switch it off for whatever a player has typed.
    void SetRichText(bool rich);

    const FontMaterial& GetFontMaterial() const { return _fontMaterial; }
    void SetFontMaterial(const FontMaterial& material);

    /// The size after shrinking.
    float FittedFontSize() const;
    int LineCount() const;
    /// Whether the text is cut short or sticks out of its rectangle.
    bool IsOverflowing() const;

    /// A caret before the character at this byte of the text: as high as its line, without width, in local space.
    Rect CaretRect(std::size_t byteIndex) const;
    /// The byte before which a caret lies nearest to a local point; never inside a character.
    std::size_t CaretIndexAt(Vector2 localPoint) const;

    float MinSize(int) const override { return 0; }
    /// The unwrapped width, and the height at the present width.
    float PreferredSize(int axis) const override;

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    struct Cache;

    template <class T>
    void ChangeStyle(T TextStyle::* setting, T value);
    void Invalidate();
    Cache& Shaped() const;
    Cache& Arranged() const;

    std::string _text;
    TextStyle _style;
    FontMaterial _fontMaterial;
    mutable std::unique_ptr<Cache> _cache;
};

} // namespace Engine
