/*
 * Paints sprites from distance functions. A Figure pairs such a function with bounds, and the
 * combining methods wrap the functions of existing figures in new ones, so nothing is drawn until
 * a Painting asks for distances. Fill, Shade and Stamp each turn their input into a colour for any
 * point and pass it to Cover, which visits the pixels and blends each colour over what is there.
 * Later calls therefore lie on top of earlier ones.
 */
#include "content/theme/Painting.h"

#include "engine/math/Numbers.h"
#include "engine/render/Texture.h"
#include <numbers>

namespace Zavrinto::Content {

using namespace Engine;

namespace {

/// Wider than a pixel, because sprites are mostly shown smaller than they are painted.
constexpr float EdgePixels = 1.6f;

Rect Around(const Rect& area, float margin)
{
    return Rect::FromMinMax(area.Min() - margin, area.Max() + margin);
}

// Projects the point on the line and clamps the result to the segment, so beyond either end the
// distance is to that end. The ends must differ, as the squared length is the divisor.
float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to)
{
    const Vector2 along = to - from;
    return glm::length(point - from - along * Clamp01(glm::dot(point - from, along) / glm::dot(along, along)));
}

Color Over(Color top, Color bottom)
{
    // Half-opaque over half-opaque gives 0.5 + 0.5 * 0.5 = 0.75, and the top colour then weighs
    // 0.5 / 0.75, or two thirds.
    const float alpha = top.A + bottom.A * (1 - top.A);
    // A clear pixel takes the colour too, or filtering would darken the edge beside it.
    return alpha <= 0 ? top : Lerp(bottom, top, top.A / alpha).WithAlpha(alpha);
}

} // namespace

Figure Figure::Circle(Vector2 centre, float radius)
{
    // With the radius as half its side, the box's straight edges shrink to nothing.
    return Box(centre - radius, centre + radius, radius);
}

Figure Figure::Box(Vector2 min, Vector2 max, float radius)
{
    const auto distance = [=](Vector2 point) {
        // Measures from a box that is smaller by the radius, which is taken off again at the end.
        // For a box from 0 to 10 with radius 2, the corner (10, 10) gives (2, 2), so 2.83 - 2 =
        // 0.83: outside, because the corner is rounded off. The middle gives -3 - 2 = -5.
        const Vector2 beyond = glm::abs(point - (min + max) / 2.0f) - (max - min) / 2.0f + radius;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
    };
    return {distance, Rect::FromMinMax(min, max)};
}

Figure Figure::Line(Vector2 from, Vector2 to, float width)
{
    // A bare segment has no inside; growing it by half the width gives it one, and the round ends.
    const Figure thin{[=](Vector2 point) { return DistanceToSegment(point, from, to); },
                      Rect::FromMinMax(glm::min(from, to), glm::max(from, to))};
    return thin.Grown(width / 2);
}

Figure Figure::Polygon(std::vector<Vector2> corners)
{
    // Throws on an empty list. The bounds are taken here because the corners are moved into the
    // lambda below.
    Vector2 min = corners.at(0);
    Vector2 max = min;
    for (const Vector2& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }

    const auto distance = [corners = std::move(corners)](Vector2 point) {
        float nearest = std::numeric_limits<float>::max();
        bool inside = false;
        // Starting from the last corner includes the edge that closes the outline.
        Vector2 from = corners.back();
        for (const Vector2& to : corners) {
            nearest = std::min(nearest, DistanceToSegment(point, from, to));
            // Counts the edges that cross the point's row to its right; an odd number means
            // inside. A level edge never spans the row, which also keeps the division below from
            // having a zero divisor.
            const bool spansRow = (from.y > point.y) != (to.y > point.y);
            if (spansRow && point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x))
                inside = !inside;
            from = to;
        }
        return inside ? -nearest : nearest;
    };
    return {distance, Rect::FromMinMax(min, max)};
}

Figure Figure::Star(Vector2 centre, float outerRadius, float innerRadius, int points)
{
    std::vector<Vector2> corners;
    for (int corner = 0; corner < 2 * points; ++corner) {
        // Corners alternate between the outer and inner radius, starting straight up. Five points
        // give ten corners, 36 degrees apart.
        const float angle = std::numbers::pi_v<float> * float(corner) / float(points);
        corners.push_back(centre +
                          Vector2(std::sin(angle), std::cos(angle)) * (corner % 2 ? innerRadius : outerRadius));
    }
    return Polygon(std::move(corners));
}

Figure Figure::Grown(float margin) const
{
    return {[distance = Distance, margin](Vector2 point) { return distance(point) - margin; }, Around(Bounds, margin)};
}

// A point must be inside the figure and outside the hole. The bounds stay as they were, so a
// gradient still runs over the figure's full height.
Figure Figure::Without(const Figure& hole) const
{
    return {[distance = Distance, hole](Vector2 point) { return std::max(distance(point), -hole.Distance(point)); },
            Bounds};
}

// The bounds shrink to the overlap, and a gradient then spans only that.
Figure Figure::Within(const Figure& frame) const
{
    return {[distance = Distance, frame](Vector2 point) { return std::max(distance(point), frame.Distance(point)); },
            Bounds.Intersection(frame.Bounds)};
}

SpritePtr Painting::MakeSprite(std::string name, Vector2Int pixels, std::function<void(Painting&)> paint)
{
    return Sprite::Painted(std::move(name), pixels, [paint = std::move(paint)](Texture& texture) {
        Painting painting(texture);
        paint(painting);
    });
}

// A texture 200 pixels wide has 2 pixels per unit; if it is 100 high, the sheet is 50 units high.
Painting::Painting(Texture& pixels) : _pixels(pixels), _pixelsPerUnit(float(pixels.Width()) / Width) {}

Painting& Painting::Fill(const Figure& figure, Color top, Color bottom)
{
    const float edge = EdgePixels / _pixelsPerUnit;
    // Opacity falls from 1 to 0 across one edge width, and is a half on the outline itself. That
    // band reaches past the bounds, hence the wider area.
    Cover(Around(figure.Bounds, 2 * edge), [&](Vector2 point) {
        const Color color = Lerp(bottom, top, InverseLerp(figure.Bounds.Y, figure.Bounds.Max().y, point.y));
        return color.WithAlpha(color.A * Clamp01(0.5f - figure.Distance(point) / edge));
    });
    return *this;
}

Painting& Painting::Shade(const std::function<Color(Vector2)>& colorAt)
{
    Cover(Rect::FromMinMax({0, 0}, _pixels.Size() / _pixelsPerUnit), colorAt);
    return *this;
}

Painting& Painting::Stamp(const Sprite& sprite, Vector2 centre, float width)
{
    const Texture& source = *sprite.GetTexture();
    // The height follows from the source's proportions: 200 by 100 pixels at width 50 become 50 by
    // 25 units.
    const Vector2 size = source.Size() * (width / float(source.Width()));
    const Rect area = Rect::FromMinMax(centre - size / 2.0f, centre + size / 2.0f);
    Cover(area, [&](Vector2 point) {
        const Vector2 uv = (point - area.Min()) / size;
        // Cover rounds outwards to whole pixels, so some centres fall outside the area; clear
        // leaves what is there.
        return area.Contains(point) ? source.GetPixelBilinear(uv.x, uv.y) : Colors::Clear;
    });
    return *this;
}

void Painting::Cover(const Rect& area, const std::function<Color(Vector2)>& colorAt)
{
    // Clipped to the texture, so an area wholly off the sheet paints nothing. Colours are taken at
    // pixel centres: at 2 pixels per unit, pixel 3 is asked for at 1.75.
    const Vector2Int first = glm::max(glm::floor(area.Min() * _pixelsPerUnit), 0.0f);
    const Vector2Int end = glm::min(glm::ceil(area.Max() * _pixelsPerUnit), _pixels.Size());
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x)
            _pixels.SetPixel(x, y, Over(colorAt((Vector2(x, y) + 0.5f) / _pixelsPerUnit), _pixels.GetPixel(x, y)));
    }
}

} // namespace Zavrinto::Content
