#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/ui/Sprite.h"

namespace Zavrinto::Content {

/// An area, as the distance of any point from its edge: negative inside.
struct Figure {
    std::function<float(Engine::Vector2)> Distance;
    Engine::Rect Bounds;

    static Figure Circle(Engine::Vector2 centre, float radius);
    static Figure Box(Engine::Vector2 min, Engine::Vector2 max, float radius = 0);
    /// With round ends.
    static Figure Line(Engine::Vector2 from, Engine::Vector2 to, float width);
    static Figure Polygon(std::vector<Engine::Vector2> corners);
    static Figure Star(Engine::Vector2 centre, float outerRadius, float innerRadius, int points = 5);

    /// Larger all round, which also rounds its corners.
    Figure Grown(float margin) const;
    Figure Without(const Figure& hole) const;
    Figure Within(const Figure& frame) const;
};

/// Paints smooth-edged figures and other sprites on a sprite's pixels, each over what is there.
/// Whatever its resolution, the sheet is 100 units wide, with the origin at its lower left.
class Painting {
public:
    static constexpr float Width = 100;

    /// `paint` runs when the sprite is first seen, so it must capture nothing mortal.
    static Engine::SpritePtr MakeSprite(std::string name, Engine::Vector2Int pixels,
                                        std::function<void(Painting&)> paint);

    Painting& Fill(const Figure& figure, Engine::Color color) { return Fill(figure, color, color); }
    Painting& Fill(const Figure& figure, Engine::Color top, Engine::Color bottom);
    /// Asks for the colour of every point.
    Painting& Shade(const std::function<Engine::Color(Engine::Vector2)>& colorAt);
    Painting& Stamp(const Engine::Sprite& sprite, Engine::Vector2 centre, float width);

private:
    explicit Painting(Engine::Texture& pixels);

    void Cover(const Engine::Rect& area, const std::function<Engine::Color(Engine::Vector2)>& colorAt);

    Engine::Texture& _pixels;
    float _pixelsPerUnit;
};

} // namespace Zavrinto::Content
