/*
 * Rasterises single glyphs with FreeType into a texture, either as a signed distance field or as a
 * colour picture. For a distance field, the outline is flattened into straight segments; these
 * give each pixel its distance to the nearest edge, and a winding count gives the sign. Colour
 * glyphs are copied from the bitmap stored in the font. Both ways share one lazily opened face,
 * whose glyph slot is overwritten by the next load, and any FreeType error becomes an exception.
 */
#include "engine/text/GlyphPainter.h"

#include "engine/render/Texture.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

namespace Engine {

namespace {

struct Segment {
    Vector2 From;
    Vector2 To;

    float SquaredDistanceTo(Vector2 point) const
    {
        const Vector2 along = To - From;
        // Clamping keeps the nearest point on the segment. From (0,0) to (10,0), the point (12,5)
        // projects to 1.2, is held at 1, and is 4 + 25 = 29 away, squared.
        const Vector2 away = point - From - along * Clamp01(glm::dot(point - From, along) / glm::dot(along, along));
        return glm::dot(away, away);
    }
};

/// An outline as straight pieces, in the texture's pixels.
class FlatOutline {
public:
    FlatOutline(FT_Outline& outline, float scale, Vector2 origin) : _scale(scale), _origin(origin)
    {
        // The callbacks are static because FreeType takes plain functions; they get the object
        // back through the last argument of the call below. A result other than 0 would stop the
        // walk.
        const FT_Outline_Funcs steps{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
        FT_Outline_Decompose(&outline, &steps, this);
    }

    const std::vector<Segment>& Segments() const { return _segments; }

private:
    static constexpr int PiecesPerCurve = 6;

    // Starts a contour without adding a segment. FreeType closes each contour with a line back to
    // its start, and the winding count needs those closed loops.
    static int MoveTo(const FT_Vector* to, void* user)
    {
        auto& self = *static_cast<FlatOutline*>(user);
        self._pen = self.ToPixels(to);
        return 0;
    }

    static int LineTo(const FT_Vector* to, void* user)
    {
        auto& self = *static_cast<FlatOutline*>(user);
        self.AddLine(self.ToPixels(to));
        return 0;
    }

    static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user)
    {
        auto& self = *static_cast<FlatOutline*>(user);
        self.AddCurve(std::array{self._pen, self.ToPixels(control), self.ToPixels(to)});
        return 0;
    }

    static int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user)
    {
        auto& self = *static_cast<FlatOutline*>(user);
        self.AddCurve(std::array{self._pen, self.ToPixels(first), self.ToPixels(second), self.ToPixels(to)});
        return 0;
    }

    Vector2 ToPixels(const FT_Vector* point) const { return Vector2(point->x, point->y) * _scale - _origin; }

    void AddLine(Vector2 to) { _segments.push_back({std::exchange(_pen, to), to}); }

    // De Casteljau's method, for both kinds of curve: neighbouring points are blended until one is
    // left, which lies on the curve. Halfway along, the heights 0, 10, 0 become 5, 5 and then 5.
    template <std::size_t Count>
    void AddCurve(const std::array<Vector2, Count>& controls)
    {
        for (int piece = 1; piece < PiecesPerCurve; ++piece) {
            std::array<Vector2, Count> points = controls;
            for (std::size_t left = Count - 1; left > 0; --left) {
                for (std::size_t i = 0; i < left; ++i)
                    points[i] = Lerp(points[i], points[i + 1], static_cast<float>(piece) / PiecesPerCurve);
            }
            AddLine(points[0]);
        }
        // The last piece ends on the exact end point, not a computed one, so rounding cannot open
        // a gap in the contour.
        AddLine(controls.back());
    }

    std::vector<Segment> _segments;
    Vector2 _pen;
    float _scale;
    Vector2 _origin;
};

/// For each pixel, up to the range.
std::vector<float> SquaredDistances(std::span<const Segment> segments, Vector2Int size)
{
    constexpr float Range = GlyphPainter::DistanceRange;
    // Pixels that no segment comes near keep this cap, which later becomes fully inside or fully
    // outside.
    std::vector<float> distances(size.x * size.y, Range * Range);
    for (const Segment& segment : segments) {
        // Only pixels within the range of the segment's bounding box can get a smaller distance. A
        // segment from x = 20 to 30 visits columns 8 to 42.
        const Vector2Int min = glm::max(Vector2Int(glm::min(segment.From, segment.To) - Range), 0);
        const Vector2Int max = glm::min(Vector2Int(glm::max(segment.From, segment.To) + Range), size - 1);
        for (int y = min.y; y <= max.y; ++y) {
            for (int x = min.x; x <= max.x; ++x) {
                float& distance = distances[y * size.x + x];
                distance = std::min(distance, segment.SquaredDistanceTo(Vector2(x, y) + 0.5f));
            }
        }
    }
    return distances;
}

/// For each pixel of a row, how the winding number changes from its left neighbour.
std::vector<int> WindingChanges(std::span<const Segment> segments, int row, int width)
{
    const float y = static_cast<float>(row) + 0.5f;
    // The extra slot takes crossings to the right of the last pixel centre, which affect no pixel
    // of the row.
    std::vector<int> changes(width + 1);
    for (const auto& [from, to] : segments) {
        // A segment counts only if its ends lie on different sides, with "on the line" always
        // counted as below. A corner exactly on the row is thus not counted twice, and horizontal
        // segments never reach the division.
        if ((from.y <= y) == (to.y <= y))
            continue;
        const float x = Lerp(from.x, to.x, InverseLerp(from.y, to.y, y));
        // The change belongs to the first pixel whose centre is not left of the crossing: 3.2
        // gives pixel 3, with its centre at 3.5. Crossings left of the texture go to pixel 0 and
        // so still count for the entire row.
        changes[Clamp(CeilToInt(x - 0.5f), 0, width)] += to.y > from.y ? 1 : -1;
    }
    return changes;
}

} // namespace

void GlyphPainter::PaintDistances(unsigned glyph, Vector2 origin, Texture& pixels)
{
    FT_FaceRec_& face = Face();
    // Unscaled loading leaves the points in font units, so the scale below is pixels per unit:
    // 0.056 for 1000 units per em.
    Check(FT_Load_Glyph(&face, glyph, FT_LOAD_NO_SCALE));
    const FlatOutline outline(face.glyph->outline, PixelsPerEm / face.units_per_EM, origin);
    const std::vector<float> distances = SquaredDistances(outline.Segments(), pixels.Size());

    for (int y = 0; y < pixels.Height(); ++y) {
        const std::vector<int> changes = WindingChanges(outline.Segments(), y, pixels.Width());
        for (int x = 0, winding = 0; x < pixels.Width(); ++x) {
            // Any winding other than zero is inside, so overlapping contours of the same direction
            // stay filled.
            winding += changes[x];
            const float depth = std::sqrt(distances[y * pixels.Width() + x]) * (winding != 0 ? 1.0f : -1.0f);
            // The edge is 0.5, and the range of 12 pixels on either side spans 0 to 1: 6 pixels
            // inside gives 0.75.
            pixels.SetPixel(x, y, Colors::White.WithAlpha(0.5f + depth / (2 * DistanceRange)));
        }
    }
}

void GlyphPainter::PaintColor(unsigned glyph, Texture& pixels)
{
    FT_FaceRec_& face = Face();
    // Colour bitmaps come in fixed sizes, and one must be selected before the glyph is loaded.
    Check(FT_Select_Size(&face, 0));
    Check(FT_Load_Glyph(&face, glyph, FT_LOAD_COLOR));
    const FT_Bitmap& bitmap = face.glyph->bitmap;
    Check(bitmap.pixel_mode == FT_PIXEL_MODE_BGRA ? FT_Err_Ok : FT_Err_Invalid_Glyph_Format);

    // A larger bitmap is cropped and a smaller one centred: 136 by 128 in a square of 136 leaves 4
    // rows below and above.
    const Vector2Int size = glm::min(Vector2Int(bitmap.width, bitmap.rows), Vector2Int(pixels.Size()));
    const Vector2Int margin = (Vector2Int(pixels.Size()) - size) / 2;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Top row first, blue first, and multiplied by alpha.
            const unsigned char* bgra = &bitmap.buffer[(size.y - 1 - y) * bitmap.pitch + x * 4];
            // Dividing by alpha undoes the premultiplication: red 64 at alpha 128 becomes 0.5.
            // Fully transparent pixels are skipped, as they would divide by zero.
            const float alpha = bgra[3];
            if (alpha > 0)
                pixels.SetPixel(margin.x + x, margin.y + y,
                                {bgra[2] / alpha, bgra[1] / alpha, bgra[0] / alpha, alpha / 255});
        }
    }
}

FT_FaceRec_& GlyphPainter::Face()
{
    if (!_face) {
        FT_Library library = nullptr;
        Check(FT_Init_FreeType(&library));
        // The library gets its owner before the face is opened, so it is released even if the next
        // check throws. The face then stays null, and the next call tries again.
        _library.reset(library, FT_Done_FreeType);
        Check(FT_New_Face(library, _file.c_str(), 0, &_face));
    }
    return *_face;
}

void GlyphPainter::Check(int error) const
{
    if (error != FT_Err_Ok)
        throw std::runtime_error(fmt::format("The font {} cannot be read (error {}).", _file.string(), error));
}

} // namespace Engine
