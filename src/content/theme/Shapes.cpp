/*
 * Makes the theme's sprites in code and keeps them for the rest of the run. Shapes made of figures
 * go through Symbol and the soft ones through Radial; both hand a paint function to SharedSprite,
 * which uses it only when Remembered does not know the name. Figures are placed on a canvas whose
 * middle is 50, 50 with y upwards, whatever the number of pixels.
 */
#include "content/theme/Shapes.h"

#include "content/theme/Painting.h"
#include "engine/math/Numbers.h"
#include "engine/runtime/Runtime.h"
#include <array>
#include <bit>
#include <numbers>

namespace Zavrinto::Content {

using namespace Engine;

namespace {

constexpr Color White = Colors::White;
constexpr Vector2 Centre{50, 50};
constexpr Vector2Int SymbolPixels{112, 112};

constexpr int SmallestDisc = 8;
constexpr int LargestDisc = 128;

struct SharedSprites {
    std::map<std::string, SpritePtr, std::less<>> ByName;
    /// By the power of two of their radii, since rounded panels ask for them whenever they are built.
    std::array<SpritePtr, std::bit_width(unsigned(LargestDisc))> Discs;
};

// The name alone is the key, for emoji and painted shapes alike: a second use of a name with
// another size or painter gets the first sprite. `make` runs before anything is stored, so a throw
// leaves no entry behind.
SpritePtr Remembered(std::string_view name, const std::function<SpritePtr()>& make)
{
    auto& sprites = Global<SharedSprites>().ByName;
    const auto known = sprites.find(name);
    return known != sprites.end() ? known->second : sprites.emplace(name, make()).first->second;
}

SpritePtr Symbol(std::string_view name, std::vector<Figure> figures, Vector2Int pixels = SymbolPixels)
{
    return SharedSprite(name, pixels, [figures = std::move(figures)](Painting& painting) {
        for (const Figure& figure : figures)
            painting.Fill(figure, White);
    });
}

/// `alphaAt` gets the distance from the centre, 1 at the edge, and the clockwise turn from the top, from 0 to 1.
SpritePtr Radial(std::string_view name, int pixels, float (*alphaAt)(float distance, float turn))
{
    return SharedSprite(name, {pixels, pixels}, [alphaAt](Painting& painting) {
        painting.Shade([&](Vector2 point) {
            const Vector2 offset = (point - Centre) / Centre;
            // Giving atan2 x before y measures clockwise from the top: a point on the right gives
            // 0.25, and one on the left gives -0.25, which Repeat brings to 0.75.
            const float turn = Repeat(std::atan2(offset.x, offset.y) / (2 * std::numbers::pi_v<float>), 1);
            return White.WithAlpha(alphaAt(glm::length(offset), turn));
        });
    });
}

// 1 up to `from`, 0 beyond `to` and a smooth slope between; `from` must be the smaller.
float Falloff(float distance, float from, float to)
{
    return 1 - glm::smoothstep(from, to, distance);
}

} // namespace

SpritePtr Emoji(std::string_view emoji)
{
    return Remembered(emoji, [&] { return Sprite::FromEmoji(std::string(emoji), emoji); });
}

SpritePtr SharedSprite(std::string_view name, Vector2Int pixels, std::function<void(Painting&)> paint)
{
    return Remembered(name, [&] { return Painting::MakeSprite(std::string(name), pixels, std::move(paint)); });
}

SpritePtr Shapes::Cross()
{
    return Symbol("Cross", {Figure::Line({20, 20}, {80, 80}, 25), Figure::Line({20, 80}, {80, 20}, 25)});
}

SpritePtr Shapes::Check()
{
    return Symbol("Check", {Figure::Line({15, 50}, {39, 25}, 23), Figure::Line({39, 25}, {85, 76}, 23)});
}

SpritePtr Shapes::Plus()
{
    return Symbol("Plus", {Figure::Line({16, 50}, {84, 50}, 26), Figure::Line({50, 16}, {50, 84}, 26)});
}

SpritePtr Shapes::Minus()
{
    return Symbol("Minus", {Figure::Line({16, 50}, {84, 50}, 26)});
}

SpritePtr Shapes::Info()
{
    return Symbol("Info", {Figure::Circle({50, 83}, 14), Figure::Line({50, 50}, {50, 15}, 24)});
}

SpritePtr Shapes::Star()
{
    return Symbol("Star", {Figure::Star({50, 46}, 43, 21).Grown(6)}, {160, 160});
}

SpritePtr Shapes::Sparkle()
{
    return Symbol("Sparkle", {Figure::Star(Centre, 46, 12, 4).Grown(2)});
}

SpritePtr Shapes::Arrow()
{
    return Symbol("Arrow",
                  {Figure::Polygon({{50, 90}, {86, 50}, {63, 50}, {63, 11}, {37, 11}, {37, 50}, {14, 50}}).Grown(7)},
                  {160, 160});
}

SpritePtr Shapes::Chevron()
{
    return Symbol("Chevron", {Figure::Line({16, 34}, {50, 68}, 24), Figure::Line({50, 68}, {84, 34}, 24)});
}

SpritePtr Shapes::Triangle()
{
    return Symbol("Triangle", {Figure::Polygon({{50, 88}, {90, 12}, {10, 12}}).Grown(8)}, {192, 192});
}

SpritePtr Shapes::Ring()
{
    return Symbol("Ring", {Figure::Circle(Centre, 49).Without(Figure::Circle(Centre, 37))}, {192, 192});
}

SpritePtr Shapes::Spinner()
{
    return Radial("Spinner", 160, [](float distance, float turn) {
        // A band from about 0.66 to 0.98 of the radius, whose alpha grows with the turn: half at
        // the bottom, nearly full just before the top. The last factor softens that bright end
        // over the final hundredth of the turn.
        return Falloff(std::abs(distance - 0.82f), 0.14f, 0.16f) * turn * Falloff(turn, 0.99f, 1);
    });
}

SpritePtr Shapes::Glow()
{
    return Radial("Glow", 128, [](float distance, float) { return Falloff(distance, 0, 1); });
}

SpritePtr Shapes::Rays()
{
    return Radial("Rays", 384, [](float distance, float turn) {
        // Declared inside because a lambda that becomes a function pointer cannot capture. A whole
        // number keeps the rays even across the top, where the turn jumps from 1 to 0.
        constexpr float RayCount = 12;
        return Falloff(std::abs(Repeat(turn * RayCount, 1) - 0.5f), 0.21f, 0.27f) * Falloff(distance, 0.15f, 1);
    });
}

SpritePtr Shapes::RibbonEnd()
{
    return Symbol("RibbonEnd", {Figure::Polygon({{8, 92}, {92, 92}, {92, 8}, {8, 8}, {34, 50}}).Grown(6)});
}

SpritePtr Shapes::Disc(float radius)
{
    // Rounds up to a power of two, so that few sizes are painted: a radius of 34 takes the disc of
    // 64, and one of 1000 is held to 128.
    const int painted = Clamp(int(std::bit_ceil(unsigned(std::max(radius, 1.0f)))), SmallestDisc, LargestDisc);
    // Sizes 8 to 128 land in slots 3 to 7.
    SpritePtr& disc = Global<SharedSprites>().Discs[std::bit_width(unsigned(painted)) - 1];
    if (!disc) {
        disc = SharedSprite(fmt::format("Disc{}", painted), Vector2Int(2 * painted), [painted](Painting& painting) {
            // One pixel in canvas units; the circle ends 0.6 of a pixel inside the sprite's edge.
            const float pixel = Painting::Width / float(2 * painted);
            painting.Fill(Figure::Circle(Centre, Centre.x - 0.6f * pixel), White);
        });
    }
    return disc;
}

SpritePtr Shapes::ShadowDisc()
{
    return Radial("ShadowDisc", 96, [](float distance, float) { return Falloff(distance, 0.35f, 1); });
}

} // namespace Zavrinto::Content
