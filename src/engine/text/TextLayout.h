#pragma once

#include "engine/text/ShapedText.h"

namespace Engine {

/// A shaped text broken into lines and aligned in a rectangle. It points into the ShapedText, which must outlive it.
class TextLayout {
public:
    struct Letter {
        const ShapedGlyph* Glyph = nullptr;
        /// On the baseline.
        Vector2 Pen;
    };

    TextLayout(const ShapedText& text, const TextStyle& style, const Rect& area);

    /// The room that the text takes at its full size when its lines may be this wide.
    static Vector2 Measure(const ShapedText& text, const TextStyle& style, float width);

    const std::vector<Letter>& Letters() const { return _letters; }
    float FontSize() const { return _fontSize; }
    int LineCount() const { return static_cast<int>(_rows.size()); }
    bool IsOverflowing() const { return _overflowing; }

    Rect CaretRect(std::size_t byteIndex) const;
    std::size_t CaretIndexAt(Vector2 point) const;

private:
    struct CaretStop {
        std::size_t ByteIndex = 0;
        float X = 0;
    };

    struct Row {
        float Bottom = 0;
        float Height = 0;
        /// In reading order; never empty.
        std::vector<CaretStop> Stops;
    };

    struct Line;
    struct Paragraphs;

    void Place(const ShapedText& text, const Line& line, Vector2 pen);

    std::vector<Letter> _letters;
    std::vector<Row> _rows;
    float _fontSize = 0;
    bool _overflowing = false;
};

} // namespace Engine
