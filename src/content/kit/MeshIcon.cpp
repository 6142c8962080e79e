/*
 * Paints a drawing into a square sprite without a graphics device. Paint runs the drawing through
 * a MeshBuilder, Rasterise turns the triangles to the camera and fits them to the picture, and
 * Raster keeps the nearest colour for each sample. Resolve averages the samples into pixels, and
 * Paint lays those over ink whose alpha reaches beyond the model, which makes the outline. The
 * sprite's painter holds the drawing until it is called.
 */
#include "content/kit/MeshIcon.h"

#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "engine/render/Light.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <limits>

namespace Zavrinto::Content {

using namespace Engine;

namespace {

/// Each way, for every pixel.
constexpr int Samples = 3;
constexpr int OutlinePixels = 2;
constexpr float Far = std::numeric_limits<float>::infinity();

struct Sample {
    Color Paint = Colors::Clear;
    float Depth = Far;
};

/// A square of samples with a depth test.
class Raster {
public:
    explicit Raster(int side) : _side(side), _samples(std::size_t(side * side)) {}

    /// Clockwise corners in samples, with their depth in z; a triangle that faces away is skipped.
    void Fill(const std::array<Vector3, 3>& corners, Color color)
    {
        const auto& [a, b, c] = corners;
        const float area = Edge(a, b, c);
        // Area is twice the true one, and positive for clockwise corners. Stopping at zero also
        // keeps the depth below from being divided by nothing.
        if (area <= 0)
            return;

        const Vector2Int low = glm::max(Vector2Int(glm::min(a, glm::min(b, c))), 0);
        const Vector2Int high = glm::min(Vector2Int(glm::max(a, glm::max(b, c))), _side - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vector3 point(float(x) + 0.5f, float(y) + 0.5f, 0);
                const float shareA = Edge(b, c, point);
                const float shareB = Edge(c, a, point);
                const float shareC = Edge(a, b, point);
                if (shareA < 0 || shareB < 0 || shareC < 0)
                    continue;
                // The three shares add up to area, so this is the depth at the sample's centre. An
                // equal depth does not replace what is there: of two faces in one plane, the first
                // drawn stays.
                const float depth = (shareA * a.z + shareB * b.z + shareC * c.z) / area;
                if (depth < At(x, y).Depth)
                    At(x, y) = {color, depth};
            }
        }
    }

    /// A pixel's average, with its colour multiplied by its alpha.
    Color Resolve(int x, int y)
    {
        Color sum = Colors::Clear;
        for (int sample = 0; sample < Samples * Samples; ++sample)
            sum = sum + At(x * Samples + sample % Samples, y * Samples + sample / Samples).Paint;
        return sum * (1.0f / (Samples * Samples));
    }

private:
    // Positive when the point lies to the right of the line, with y up: from (0, 0) to (0, 1), the
    // point (1, 0) gives 1.
    static float Edge(const Vector3& from, const Vector3& to, const Vector3& point)
    {
        return (to.y - from.y) * (point.x - from.x) - (to.x - from.x) * (point.y - from.y);
    }

    Sample& At(int x, int y) { return _samples[std::size_t(y * _side + x)]; }

    int _side;
    std::vector<Sample> _samples;
};

Color InDaylight(const MeshBuilder::Triangle& triangle)
{
    const Daylight day;
    // From 0 for a face turned down to 1 for one turned up; a wall gets half of each ambient
    // light.
    const float skyward = triangle.Normal.y * 0.5f + 0.5f;
    const float sunward = std::max(-glm::dot(triangle.Normal, Light::DefaultRotation() * Axis::Forward), 0.0f);
    const Color lit =
        triangle.Color * (day.GroundAmbient * (1 - skyward) + day.SkyAmbient * skyward + day.Sun * sunward);
    return {std::min(lit.R, 1.0f), std::min(lit.G, 1.0f), std::min(lit.B, 1.0f), 1};
}

Raster Rasterise(const MeshBuilder& mesh, int size)
{
    const Quaternion toView = glm::inverse(MeshBuilder::ViewRotation());
    Vector3 low(Far);
    Vector3 high(-Far);
    for (const MeshBuilder::Triangle& triangle : mesh.Triangles()) {
        for (const Vector3& corner : triangle.Corners) {
            low = glm::min(low, toView * corner);
            high = glm::max(high, toView * corner);
        }
    }

    // Each edge keeps room for the outline and one spare pixel: a size of 192 leaves 186 pixels,
    // or 558 samples, for the model's longer side.
    const float scale = float((size - 2 * (OutlinePixels + 1)) * Samples) / std::max(high.x - low.x, high.y - low.y);
    Raster raster(size * Samples);
    for (const MeshBuilder::Triangle& triangle : mesh.Triangles()) {
        std::array<Vector3, 3> corners = triangle.Corners;
        for (Vector3& corner : corners)
            corner = (toView * corner - (low + high) / 2.0f) * scale + float(size * Samples) / 2;
        raster.Fill(corners, InDaylight(triangle));
    }
    return raster;
}

/// The most that any pixel within the outline's reach is covered.
float CoverageNear(const std::vector<Color>& picture, int size, int x, int y)
{
    float most = 0;
    for (int row = std::max(y - OutlinePixels, 0); row <= std::min(y + OutlinePixels, size - 1); ++row) {
        for (int column = std::max(x - OutlinePixels, 0); column <= std::min(x + OutlinePixels, size - 1); ++column) {
            // Drops just the corners of the 5 by 5 square, where 2 + 2 is not below 4, and so
            // rounds the outline.
            if (std::abs(row - y) + std::abs(column - x) < 2 * OutlinePixels)
                most = std::max(most, picture[std::size_t(row * size + column)].A);
        }
    }
    return most;
}

void Paint(const Drawing& drawing, Texture& pixels)
{
    const int size = pixels.Width();
    MeshBuilder mesh;
    drawing(mesh.Origin());
    Raster raster = Rasterise(mesh, size);

    std::vector<Color> picture;
    for (int pixel = 0; pixel < size * size; ++pixel)
        picture.push_back(raster.Resolve(pixel % size, pixel / size));

    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Color model = picture[std::size_t(y * size + x)];
            // The model's colour is already multiplied by its alpha, so ink only fills what is
            // missing: with 4 of 9 samples hit, 5/9 of it.
            const Color outlined = model + Palette::Ink * (1 - model.A);
            pixels.SetPixel(x, y, outlined.WithAlpha(CoverageNear(picture, size, x, y)));
        }
    }
}

} // namespace

SpritePtr MeshIcon(std::string name, Drawing drawing, int size)
{
    // The drawing is captured by value, as the painter runs after this call has returned.
    return Sprite::Painted(std::move(name), {size, size}, [drawing](Texture& pixels) { Paint(drawing, pixels); });
}

} // namespace Zavrinto::Content
