/*
 * Paints the game's pictures from simple figures, laying each fill over the ones before it.
 * Coordinates run from 0 to 100 across the picture, with y pointing up, whatever its size in
 * pixels. The public functions hand SharedSprite a name, a size and a painter, so the name has to
 * tell one picture from another. Outlines come from filling a grown copy of a figure first and the
 * figure itself on top. Chests and cards share the helpers at the top, which keeps their parts
 * aligned.
 */
#include "content/sprites/Artwork.h"

#include "content/theme/Painting.h"
#include "content/theme/Shapes.h"
#include "content/theme/Theme.h"
#include "engine/math/Numbers.h"

namespace Zavrinto::Content::Artwork {

using namespace Engine;

namespace {

// These set the sharpness alone: the figures keep their coordinates at either size.
constexpr Vector2Int IconPixels{160, 160};
constexpr Vector2Int LargePixels{320, 320};
constexpr Color Amber = Color::Hex(0xF5A31A);
constexpr Color DarkAmber = Color::Hex(0xB8690C);
constexpr Color PaleGold = Color::Hex(0xFFF0A0);

// The two base tones of a chest. Its outlines, highlights and seams are shaded or lightened from
// them, so a new kind needs no more than this pair.
struct ChestColors {
    Color Boards;
    Color Metal;
};

ChestColors ColorsOf(ChestKind kind)
{
    switch (kind) {
    case ChestKind::Free: return {Color::Hex(0x3FBF8A), Color::Hex(0xFFE9A8)};
    case ChestKind::Bronze: return {Color::Hex(0x9A5B34), Color::Hex(0xF0A060)};
    case ChestKind::Silver: return {Color::Hex(0x4A86D0), Color::Hex(0xE4EDF6)};
    case ChestKind::Gold: return {Color::Hex(0x9548D8), Theme::Gold};
    // Wooden takes the colours after the switch, which also serve a value outside the enum.
    // Without a default case, compilers can warn when a new kind is not handled.
    case ChestKind::Wooden: break;
    }
    return {Color::Hex(0xCF8A45), Color::Hex(0xAFBAC6)};
}

Color Lighter(Color color, float share)
{
    // A share of 0 leaves the colour as it is, and 1 gives white.
    return Lerp(color, Theme::White, share);
}

/// Boards with a metal strap at either side.
void PaintChestPart(Painting& painting, const Figure& part, ChestColors colors, float seamHeight)
{
    // The grown copy leaves a dark rim 2.2 wide around the part, and the seam is clipped so that
    // it can't cross that rim.
    painting.Fill(part.Grown(2.2f), colors.Boards.Shaded(0.38f))
        .Fill(part, Lighter(colors.Boards, 0.18f), colors.Boards.Shaded(0.82f))
        .Fill(Figure::Line({0, seamHeight}, {100, seamHeight}, 1.2f).Within(part), colors.Boards.Shaded(0.62f));
    // The straps cover 19 to 29 and 71 to 81, mirrored about the middle at 50. They run the full
    // height and are clipped to the part, so one shape serves both the lid and the base. Each gets
    // a rivet where it crosses the seam.
    for (const float x : {19.0f, 71.0f}) {
        const Figure strap = Figure::Box({x, 0}, {x + 10, 100});
        painting.Fill(strap.Grown(1).Within(part), colors.Metal.Shaded(0.5f))
            .Fill(strap.Within(part), Lighter(colors.Metal, 0.3f), colors.Metal.Shaded(0.85f))
            .Fill(Figure::Circle({x + 5, seamHeight}, 1.8f), colors.Metal.Shaded(0.6f));
    }
}

void PaintMetal(Painting& painting, const Figure& fitting, Color metal)
{
    painting.Fill(fitting.Grown(1.6f), metal.Shaded(0.45f)).Fill(fitting, Lighter(metal, 0.35f), metal.Shaded(0.88f));
}

void PaintChestBase(Painting& painting, ChestColors colors)
{
    // The seam at 31 is halfway up the boards. The metal foot comes afterwards and is slightly
    // wider, so it covers their lower edge.
    PaintChestPart(painting, Figure::Box({10, 12}, {90, 50}, 5), colors, 31);
    PaintMetal(painting, Figure::Box({8, 11}, {92, 18}, 3), colors.Metal);
}

void PaintChestLid(Painting& painting, ChestColors colors)
{
    // The box starts at 20, well below the lid, so that its lower rounded corners end at 42 and
    // the cut at 50 removes them. That leaves a round top and a straight lower edge.
    const Figure lid = Figure::Box({9, 20}, {91, 86}, 22).Within(Figure::Box({0, 50}, {100, 100}));
    PaintChestPart(painting, lid, colors, 70);
    painting.Fill(Figure::Line({36, 80}, {64, 80}, 3), Theme::White.WithAlpha(0.35f));
    // The band and the latch reach below the cut, down to 48 and 36, and so overlap the base. In a
    // whole chest the lid must therefore be painted after it.
    PaintMetal(painting, Figure::Box({7, 48}, {93, 56}, 3), colors.Metal);
    PaintMetal(painting, Figure::Box({40, 36}, {60, 60}, 6), colors.Metal);
    const Color keyhole = colors.Boards.Shaded(0.3f);
    painting.Fill(Figure::Circle({50, 51}, 3.6f), keyhole).Fill(Figure::Line({50, 50}, {50, 43}, 3.2f), keyhole);
}

void PaintCard(Painting& painting, Vector2 min, Vector2 max, Color color)
{
    // Three layers from the outside in: a dark rim 2 wide, a white border 4 wide, and the coloured
    // face.
    const Figure card = Figure::Box(min, max, 10);
    painting.Fill(card.Grown(2), color.Shaded(0.5f))
        .Fill(card, Theme::White)
        .Fill(card.Grown(-4), Lighter(color, 0.4f), color);
}

std::string NameOf(std::string_view picture, ChestKind kind)
{
    // The kind is written as its number, so a silver "Chest" is named "Chest3".
    return fmt::format("{}{}", picture, int(kind));
}

} // namespace

SpritePtr Cash()
{
    return SharedSprite("Cash", IconPixels, [](Painting& painting) {
        const Color dark = Color::Hex(0x1F6B2A);
        // The note at the back comes first, and the one painted second covers most of it.
        for (const Vector2& corner : {Vector2(11, 18), Vector2(4, 31)}) {
            const Figure note = Figure::Box(corner, corner + Vector2(85, 50), 8);
            painting.Fill(note.Grown(3), dark).Fill(note, Color::Hex(0x8BE35A), Color::Hex(0x4DB83A));
        }
        const Color pale = Color::Hex(0xE2FBC4);
        // The frame is centred on the front note, at 46.5 and 56, as are the circle and the star.
        // Moving the note means moving all of them.
        const Figure frame = Figure::Box({10, 37}, {83, 75}, 5);
        painting.Fill(frame.Without(frame.Grown(-2)), pale)
            .Fill(Figure::Circle({46.5f, 56}, 15), pale)
            .Fill(Figure::Star({46.5f, 55.5f}, 9, 4.5f).Grown(1.5f), Color::Hex(0x3C9E32))
            .Fill(Figure::Circle({21, 56}, 3.5f), pale)
            .Fill(Figure::Circle({72, 56}, 3.5f), pale);
    });
}

SpritePtr Coin()
{
    return SharedSprite("Coin", IconPixels, [](Painting& painting) {
        const Figure crown = Figure::Polygon({{35, 41}, {65, 41}, {69, 63}, {58, 54}, {50, 68}, {42, 54}, {31, 63}});
        // This line is 90 wide, against 84 for the face, and extends further down, so it shows as
        // the rim and the thickness of the coin.
        painting.Fill(Figure::Line({50, 47}, {50, 53}, 90), DarkAmber)
            .Fill(Figure::Circle({50, 53}, 42), PaleGold, Theme::Gold)
            .Fill(Figure::Circle({50, 53}, 32), Amber, Color::Hex(0xFFC02E))
            .Fill(crown.Grown(2), PaleGold);
    });
}

SpritePtr Gem()
{
    return SharedSprite("Gem", {224, 224}, [](Painting& painting) {
        // The facets painted over the stone meet at shared corners, such as 32 and 68 at height
        // 58, so a corner has to move in all of them together. Where no facet is painted, the
        // stone's own gradient shows.
        const Figure stone = Figure::Polygon({{27, 84}, {73, 84}, {94, 58}, {50, 10}, {6, 58}});
        painting.Fill(stone.Grown(3.5f), Color::Hex(0x7A1F8F))
            .Fill(stone, Color::Hex(0xF77BE8), Color::Hex(0xC23AD6))
            .Fill(Figure::Polygon({{32, 58}, {68, 58}, {50, 10}}), Color::Hex(0xFA8DF0), Color::Hex(0xE560E6))
            .Fill(Figure::Polygon({{68, 58}, {94, 58}, {50, 10}}), Color::Hex(0xAE2FC6))
            .Fill(Figure::Polygon({{32, 58}, {50, 84}, {68, 58}}), Color::Hex(0xFFD3FA))
            .Fill(Figure::Polygon({{6, 58}, {27, 84}, {32, 58}}), Color::Hex(0xFFB0F5))
            .Fill(Figure::Star({27, 72}, 11, 2.5f, 4), Theme::White);
    });
}

SpritePtr TownFunds()
{
    return Emoji("💰");
}

SpritePtr Influence()
{
    return SharedSprite("Influence", IconPixels, [](Painting& painting) {
        const Figure star = Figure::Star({50, 47}, 40, 20);
        painting.Fill(star.Grown(9), Color::Hex(0x175C9E))
            .Fill(star.Grown(5.5f), Color::Hex(0x8FE0FF), Theme::Blue)
            .Fill(Figure::Star({50, 48}, 20, 10).Grown(2), Theme::White.WithAlpha(0.75f));
    });
}

SpritePtr Cards()
{
    return SharedSprite("Cards", IconPixels, [](Painting& painting) {
        PaintCard(painting, {42, 22}, {95, 94}, Theme::Purple);
        // The blue card is painted second, and so lies in front.
        PaintCard(painting, {6, 6}, {66, 84}, Theme::Blue);
        // A head above shoulders, which are a circle cut off at 20 to give them a flat base.
        painting.Fill(Figure::Circle({36, 56}, 11), Theme::White)
            .Fill(Figure::Circle({36, 22}, 19).Within(Figure::Box({0, 20}, {100, 100})), Theme::White);
    });
}

SpritePtr Chest(ChestKind kind)
{
    return SharedSprite(NameOf("Chest", kind), LargePixels, [kind](Painting& painting) {
        // Both parts use the same coordinates as in ChestBase and ChestLid, so the separate
        // pictures laid over each other match this one.
        PaintChestBase(painting, ColorsOf(kind));
        PaintChestLid(painting, ColorsOf(kind));
    });
}

SpritePtr ChestBase(ChestKind kind)
{
    return SharedSprite(NameOf("ChestBase", kind), LargePixels,
                        [kind](Painting& painting) { PaintChestBase(painting, ColorsOf(kind)); });
}

SpritePtr ChestLid(ChestKind kind)
{
    return SharedSprite(NameOf("ChestLid", kind), LargePixels,
                        [kind](Painting& painting) { PaintChestLid(painting, ColorsOf(kind)); });
}

SpritePtr ManagerCard(std::string_view face, Color color)
{
    // The portrait is fetched beforehand, so the painter doesn't hold on to the text behind
    // `face`.
    return SharedSprite(fmt::format("Card{}", face), {192, 192}, [portrait = Emoji(face), color](Painting& painting) {
        PaintCard(painting, {11, 3}, {89, 97}, color);
        // The banner goes over the portrait and hides its lower edge.
        painting.Stamp(*portrait, {50, 52}, 72).Fill(Figure::Box({15, 7}, {85, 21}, 5), color.Shaded(0.7f));
        painting.Fill(Figure::Star({50, 13.5f}, 5, 2.5f).Grown(0.8f), Theme::Gold);
    });
}

SpritePtr CardBackground(Color color)
{
    return SharedSprite("CardBackground" + color.ToHexRgb(), {200, 240}, [color](Painting& painting) {
        // At 200 by 240 pixels the picture is 100 wide and 120 high in these coordinates. The card
        // leaves half a unit free all round.
        const Figure card = Figure::Box({0.5f, 0.5f}, {99.5f, 119.5f}, 11);
        // The two discs add up to a glow in steps: 16% white in the outer ring, and about 31%
        // where both overlap.
        painting.Fill(card, color.Shaded(0.7f))
            .Fill(card.Grown(-2.5f), Lighter(color, 0.3f), color)
            .Fill(Figure::Circle({50, 66}, 42), Theme::White.WithAlpha(0.16f))
            .Fill(Figure::Circle({50, 66}, 31), Theme::White.WithAlpha(0.18f));
    });
}

SpritePtr Neighbourhood(std::string_view front, std::string_view left, std::string_view right)
{
    // In the order of painting, not of the parameters, so that the front house covers the other
    // two.
    const std::array houses{Emoji(left), Emoji(right), Emoji(front)};
    return SharedSprite(fmt::format("{}{}{}", front, left, right), LargePixels, [houses](Painting& painting) {
        const auto ground = [](float y) {
            return Figure::Polygon({{7, y}, {50, y + 20}, {93, y}, {50, y - 20}}).Grown(5);
        };
        // The grass is the same shape as the soil but 6 higher, which leaves a strip of soil along
        // the lower edges.
        painting.Fill(ground(28), Color::Hex(0xA9743F))
            .Fill(ground(34), Color::Hex(0x9BE060), Color::Hex(0x6CC644))
            .Stamp(*houses[0], {28, 57}, 42)
            .Stamp(*houses[1], {72, 57}, 42)
            .Stamp(*houses[2], {50, 44}, 48);
    });
}

SpritePtr Improved(std::string_view emoji)
{
    return SharedSprite(fmt::format("Improved{}", emoji), IconPixels, [subject = Emoji(emoji)](Painting& painting) {
        const Figure arrow = Figure::Polygon({{75, 50}, {93, 29}, {82, 29}, {82, 8}, {68, 8}, {68, 29}, {57, 29}});
        // The arrow overlaps the emoji, and its white border, 4 wide, keeps the two apart.
        painting.Stamp(*subject, {44, 56}, 86)
            .Fill(arrow.Grown(6), Theme::White)
            .Fill(arrow.Grown(2), Theme::Green, Theme::GoodInk);
    });
}

SpritePtr GemPile(int gems)
{
    // From the front to the back.
    static constexpr std::array<Vector2, 6> Places{{{50, 30}, {27, 38}, {73, 38}, {38, 58}, {62, 58}, {50, 76}}};
    // Clamped before the name is made, so 9 gems share the picture of 6, and 0 gives a single gem.
    const int count = Clamp(gems, 1, int(Places.size()));
    return SharedSprite(fmt::format("GemPile{}", count), LargePixels, [count, gem = Gem()](Painting& painting) {
        // The box around the gems in use is moved to the middle. For two gems it runs from (27,
        // 30) to (50, 38), so both shift by (11.5, 16).
        Vector2 min = Places[0];
        Vector2 max = min;
        for (int index = 1; index < count; ++index) {
            min = glm::min(min, Places[index]);
            max = glm::max(max, Places[index]);
        }
        const Vector2 toCentre = Vector2(50) - (min + max) / 2.0f;
        // From the back to the front, so nearer gems cover those behind. One or two gems are drawn
        // larger, as they have the room.
        for (int index = count - 1; index >= 0; --index)
            painting.Stamp(*gem, Places[index] + toCentre, count < 3 ? 58 : 48);
    });
}

} // namespace Zavrinto::Content::Artwork
