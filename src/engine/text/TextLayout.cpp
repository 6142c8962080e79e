/*
 * Breaks shaped glyphs into lines, finds a font size that fits, and places letters and caret stops
 * in an area whose y axis points up. Line breaking works in units of the font size, so trying
 * another size only changes the width limit. The constructor settles the size first, then cuts the
 * lines if the style asks for an ellipsis, and finally places row after row from the top. Caret
 * queries afterwards use only the stored rows.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <span>

namespace Engine {

namespace {

/// The same for every font, and such that capitals and digits sit in the middle of their line.
constexpr float Ascent = 0.95f;
// Times the font size and the line's largest scale: at size 20 a line is 24 high, with its
// baseline 19 below the top.
constexpr float LineHeight = 1.2f;
/// A rectangle made to the preferred size must not wrap over a rounding error.
constexpr float Slack = 0.01f;

/// Words written from right to left, with the spaces between them, are turned round within their line.
void ToVisualOrder(std::vector<const ShapedGlyph*>& glyphs)
{
    const auto reversed = [](const ShapedGlyph* glyph) { return glyph->RightToLeft; };
    const auto forward = [](const ShapedGlyph* glyph) { return !glyph->RightToLeft && !glyph->IsSpace; };
    // Each pass reverses one stretch from a right-to-left glyph up to the next forward one. With
    // capitals for right-to-left, "a AB C d" becomes "a C BA d".
    for (auto end = glyphs.begin(); end != glyphs.end();) {
        const auto begin = std::find_if(end, glyphs.end(), reversed);
        end = std::find_if(begin, glyphs.end(), forward);
        // Spaces between the stretch and the forward word after it stay where they are; only those
        // inside it are turned round.
        while (end != begin && (*(end - 1))->IsSpace && !(*(end - 1))->RightToLeft)
            --end;
        std::reverse(begin, end);
    }
}

} // namespace

/// A range of glyphs. Lengths are in units of the font size.
struct TextLayout::Line {
    // The range excludes End, and a line break belongs to no line.
    std::size_t Begin = 0;
    std::size_t End = 0;
    /// Without trailing spaces.
    float Width = 0;
    float Scale = 1;
    bool Wrapped = false;
    bool Ellipsis = false;

    void Measure(std::span<const ShapedGlyph> glyphs)
    {
        float pen = 0;
        Width = 0;
        // An empty line has the height of normal text. Others start at 0, so a line of only small
        // glyphs becomes lower.
        Scale = Begin == End ? 1 : 0;
        for (const ShapedGlyph& glyph : glyphs.subspan(Begin, End - Begin)) {
            pen += glyph.Advance;
            // A space moves the pen, but counts only once something visible follows it.
            Width = glyph.IsSpace ? Width : pen;
            Scale = std::max(Scale, glyph.Scale);
        }
    }

    void EndWithEllipsis(const ShapedText& text, float maxWidth)
    {
        // The ellipsis gets its room first. With a limit of 5, an ellipsis of 1 and glyphs of 0.6,
        // six glyphs fit (4.6) and a seventh would not (5.2).
        float pen = text.Ellipsis.Advance;
        std::size_t end = Begin;
        for (; end < End && pen + text.Glyphs[end].Advance <= maxWidth; ++end)
            pen += text.Glyphs[end].Advance;
        while (end > Begin && text.Glyphs[end - 1].IsSpace)
            --end;
        End = end;
        // Must come before the ellipsis is added, because measuring resets the width.
        Measure(text.Glyphs);
        Width += text.Ellipsis.Advance;
        Ellipsis = true;
    }
};

/// The lines of a text at one font size.
struct TextLayout::Paragraphs {
    std::vector<Line> Lines;
    float FontSize;
    float Spacing;
    bool SplitsWord = false;

    Paragraphs(const ShapedText& text, const TextStyle& style, float fontSize, float width)
        : FontSize(fontSize), Spacing(style.LineSpacing)
    {
        const float maxWidth = style.WordWrap ? (width + Slack) / fontSize : std::numeric_limits<float>::infinity();
        // The "<=" gives an empty text one line, and a text ending in a line break an empty last
        // line. There is thus always at least one line, which CutTo and the caret queries rely on.
        for (std::size_t begin = 0; begin <= text.Glyphs.size();) {
            Line& line = Lines.emplace_back(NextLine(text.Glyphs, begin, maxWidth));
            line.Measure(text.Glyphs);
            // A wrapped line continues at its end; after any other, the line break is skipped.
            begin = line.Wrapped ? line.End : line.End + 1;
        }
    }

    Line NextLine(std::span<const ShapedGlyph> glyphs, std::size_t begin, float maxWidth)
    {
        std::size_t lastBreak = begin;
        std::size_t end = begin;
        for (float pen = 0; end < glyphs.size() && !glyphs[end].IsLineBreak; ++end) {
            const ShapedGlyph& glyph = glyphs[end];
            pen += glyph.Advance;
            // Glyphs of one character stay together. The first glyph of a line is accepted even if
            // it is too wide, as otherwise no line would get past it.
            const bool startsCharacter = end > begin && glyph.ByteIndex != glyphs[end - 1].ByteIndex;
            // Spaces may hang over the edge. With a limit of 5 and advances of 1, "abc defg" goes
            // over at "e" and breaks back after the space, so the next line starts with "d".
            if (pen > maxWidth && !glyph.IsSpace && startsCharacter) {
                // No place to break was found in the line, so the word is cut here; Fitted takes
                // this as a sign to try a smaller size.
                SplitsWord |= lastBreak == begin;
                return {.Begin = begin, .End = lastBreak == begin ? end : lastBreak, .Wrapped = true};
            }
            if (glyph.MayBreakAfter)
                lastBreak = end + 1;
        }
        return {.Begin = begin, .End = end};
    }

    float HeightOf(const Line& line) const { return line.Scale * LineHeight * FontSize; }

    Vector2 Size() const
    {
        Vector2 size{0, 0};
        for (const Line& line : Lines) {
            size.x = std::max(size.x, line.Width * FontSize);
            // Spacing counts between lines but not after the last: three lines of 24 with a
            // spacing of 1.5 are 36 + 36 + 24 = 96 high.
            size.y += HeightOf(line) * (&line == &Lines.back() ? 1 : Spacing);
        }
        return size;
    }

    bool Fits(Vector2 room) const { return glm::all(glm::lessThanEqual(Size(), room + Slack)); }

    void CutTo(const ShapedText& text, Vector2 room)
    {
        // The first line stays even if it is too tall. With lines of 24, a spacing of 1 and room
        // for 50, the second ends at 48 and stays, while the third would end at 72.
        std::size_t kept = 1;
        for (float top = HeightOf(Lines[0]) * Spacing; kept < Lines.size(); ++kept) {
            if (top + HeightOf(Lines[kept]) > room.y + Slack)
                break;
            top += HeightOf(Lines[kept]) * Spacing;
        }
        const bool dropsLines = kept < Lines.size();
        Lines.resize(kept);

        const float maxWidth = (room.x + Slack) / FontSize;
        for (Line& line : Lines) {
            // Lines that are too wide by themselves, as happens without word wrap, are shortened
            // too, not just the last one kept.
            if (line.Width > maxWidth || (dropsLines && &line == &Lines.back()))
                line.EndWithEllipsis(text, maxWidth);
        }
    }

    /// At the largest size that fits without splitting a word, or else at the smallest.
    static Paragraphs Fitted(const ShapedText& text, const TextStyle& style, Vector2 room)
    {
        const auto at = [&](float size) { return Paragraphs(text, style, size, room.x); };
        const auto fits = [&](const Paragraphs& lines) { return !lines.SplitsWord && lines.Fits(room); };

        Paragraphs full = at(style.FontSize);
        // A minimum of zero or less, or one not below the normal size, turns shrinking off.
        if (style.MinFontSize <= 0 || style.MinFontSize >= style.FontSize || fits(full))
            return full;
        constexpr float Precision = 0.5f;
        float low = style.MinFontSize;
        // Halves the interval, where `high` is a size known not to fit. From 10 to 20 this takes
        // five layouts of the whole text. `low` may never have been tried, so the result can still
        // overflow at the minimum size.
        for (float high = style.FontSize; high - low > Precision;) {
            const float middle = (low + high) / 2;
            (fits(at(middle)) ? low : high) = middle;
        }
        return at(low);
    }
};

TextLayout::TextLayout(const ShapedText& text, const TextStyle& style, const Rect& area)
{
    Paragraphs paragraphs = Paragraphs::Fitted(text, style, area.Size());
    _fontSize = paragraphs.FontSize;
    // An empty text does not count as overflowing, even if its one empty line is taller than the
    // area.
    _overflowing = !text.Glyphs.empty() && !paragraphs.Fits(area.Size());
    if (_overflowing && style.Overflow == TextOverflow::Ellipsis)
        paragraphs.CutTo(text, area.Size());

    // Each alignment is the share of the spare room, in halves, that comes before the text.
    const float roomBefore = static_cast<float>(style.Horizontal) / 2;
    const float roomAbove = static_cast<float>(style.Vertical) / 2;
    // With 40 to spare and an alignment of 1, 20 go above the text. If the text is too tall the
    // spare room is negative, and it sticks out by the same shares.
    float top = area.Max().y - (area.Height - paragraphs.Size().y) * roomAbove;
    _letters.reserve(text.Glyphs.size());
    for (const Line& line : paragraphs.Lines) {
        const float height = paragraphs.HeightOf(line);
        const float left = area.X + (area.Width - line.Width * _fontSize) * roomBefore;
        // The row must exist before Place is called, which fills the stops of the last one.
        _rows.push_back({.Bottom = top - height, .Height = height});
        Place(text, line, {left, top - Ascent * line.Scale * _fontSize});
        top -= height * style.LineSpacing;
    }
}

void TextLayout::Place(const ShapedText& text, const Line& line, Vector2 pen)
{
    std::vector<const ShapedGlyph*> glyphs;
    for (std::size_t i = line.Begin; i < line.End; ++i)
        glyphs.push_back(&text.Glyphs[i]);
    ToVisualOrder(glyphs);

    std::vector<CaretStop>& stops = _rows.back().Stops;
    stops.reserve(glyphs.size() + 1);
    for (const ShapedGlyph* glyph : glyphs) {
        const float advance = glyph->Advance * _fontSize;
        // Glyphs without a picture are not drawn, but still get a caret stop and move the pen.
        if (glyph->Picture)
            _letters.push_back({glyph, pen});
        // One stop per character, on the side where reading starts: the right edge for
        // right-to-left glyphs.
        if (stops.empty() || stops.back().ByteIndex != glyph->ByteIndex)
            stops.push_back({glyph->ByteIndex, glyph->RightToLeft ? pen.x + advance : pen.x});
        pen.x += advance;
    }
    // Visual order can differ from source order, and CaretRect's binary search needs ascending
    // indices. The stop added below lies after all of these, so the order holds.
    std::ranges::sort(stops, {}, &CaretStop::ByteIndex);

    // The place after a wrapped line is the start of the next one.
    if (!line.Wrapped || line.Ellipsis)
        stops.push_back({line.End < text.Glyphs.size() ? text.Glyphs[line.End].ByteIndex : text.ByteCount, pen.x});
    // The pen now stands behind the last glyph kept, which is where the ellipsis goes.
    if (line.Ellipsis && text.Ellipsis.Picture)
        _letters.push_back({&text.Ellipsis, pen});
}

Vector2 TextLayout::Measure(const ShapedText& text, const TextStyle& style, float width)
{
    // Uses the full font size, without shrinking or cutting, so it can differ from what a smaller
    // area ends up showing.
    return Paragraphs(text, style, style.FontSize, width).Size();
}

Rect TextLayout::CaretRect(std::size_t byteIndex) const
{
    for (const Row& row : _rows) {
        // Takes the first stop at or after the index, so an index inside a tag moves on to the
        // next character.
        const auto stop = std::ranges::lower_bound(row.Stops, byteIndex, {}, &CaretStop::ByteIndex);
        if (stop != row.Stops.end())
            return {stop->X, row.Bottom, 0, row.Height};
    }
    // The index lies beyond every stop, for instance in text that was cut off. The last line
    // always has an end stop, so there is one to return.
    const Row& last = _rows.back();
    return {last.Stops.back().X, last.Bottom, 0, last.Height};
}

std::size_t TextLayout::CaretIndexAt(Vector2 point) const
{
    const auto row =
        std::find_if(_rows.begin(), _rows.end() - 1, [&](const Row& row) { return point.y >= row.Bottom; });
    return std::ranges::min(row->Stops, {}, [&](const CaretStop& stop) { return std::abs(stop.X - point.x); })
        .ByteIndex;
}

} // namespace Engine
