/*
 * Draws the flat parts of the map: fields, roads, pavements, meadows, sea and shore, and plots for
 * sale. Surfaces that overlap are kept apart by small steps of Pen::Layer, so the order of those
 * heights decides what is seen. Repeated details get their number from the size they are given,
 * with none where there is no room. Scattered replaces random numbers, so the same input gives the
 * same ground each time.
 */
#include "content/meshes/Scenery.h"

#include "content/kit/Architecture.h"
#include "content/kit/Lettering.h"

namespace Zavrinto::Content::Scenery {

using namespace Kit;
using namespace Palette;

namespace {

/// The same scattered points for the same seed, from -0.5 to 0.5 each way.
Vector2 Scattered(int index, int seed)
{
    const Vector2 EvenSteps(0.7548777f, 0.5698403f);
    // Fractions of steadily growing multiples spread the points without clumps. The seed moves the
    // start by 17 points, so seeds 0 and 64 give the same pattern. Index 0 with seed 0 gives about
    // (0.25, 0.07).
    return glm::fract(EvenSteps * float(index + 1 + seed % 64 * 17)) - 0.5f;
}

// Rounds down and stops at the given maximum: an area of 100 by 70 with 700 for each item gives
// 10, and an empty area gives none.
int CountFor(Vector2 size, float areaEach, int most)
{
    return std::min(int(size.x * size.y / areaEach), most);
}

void Paint(Pen pen, float x, float z, Vector2 size)
{
    pen.At(x, Pen::Layer, z).Floor(size.x, size.y, White);
}

void ForSaleSign(Pen pen, Color color)
{
    for (const float x : {-3.2f, 3.2f})
        pen.At(x, 0, 0.3f).Box({0.6f, 6.4f, 0.6f}, Bark);
    const Block board = Walls(pen.At(0, 2.6f), {9, 4.8f, 0.5f}, White);
    const Pen face = board.Front(0, 2.4f).Panel(8.3f, 4.1f, color);
    Lettering(face.At(0, 0.95f), "FOR", 1.2f, White);
    Lettering(face.At(0, -0.85f), "SALE", 1.5f, White);
}

void FencedLot(Pen pen, Vector2 size, Color fence)
{
    // The fence stands 3 inside each edge, so the size has to be above 6 both ways. The spots
    // below are fractions of this inner area, where 0.5 is the fence.
    const Vector2 inner = size - 6.0f;
    for (const float side : {-0.5f, 0.5f}) {
        RailFence(pen.At(0, 0, side * inner.y), inner.x, fence);
        RailFence(pen.At(side * inner.x, 0).Turned(90), inner.y, fence);
    }
    const auto spot = [&](float x, float z) { return pen.At(x * inner.x, 0, z * inner.y); };
    RoundTree(spot(-0.36f, 0.34f));
    PineTree(spot(-0.2f, 0.38f));
    RoundTree(spot(0.35f, 0.33f), Lime);
    Bush(spot(-0.36f, -0.3f));
    Rocks(spot(0.32f, 0.05f));
    Flowers(spot(-0.15f, -0.32f));
    Flowers(spot(0.3f, -0.3f), Yellow);
}

} // namespace

void Field(Pen pen, Vector2 size, Color crop)
{
    constexpr float RowSpacing = 2.4f;
    const Pen soil = pen.Box({size.x, 0.15f, size.y}, Soil);
    // Rounds down, so a depth of 13 gets 5 rows, and one under 2.4 stays bare soil.
    const int rows = int(size.y / RowSpacing);
    for (int row = 0; row < rows; ++row)
        soil.At(0, 0, Spread(row, rows, RowSpacing)).Taper({size.x - 1, 1.6f}, {size.x - 1.8f, 0.6f}, 0.7f, crop);
}

void Road(Pen pen, float length)
{
    constexpr float DashSpacing = 5;
    pen.Floor(RoadWidth, length, Asphalt);
    const int dashes = int(length / DashSpacing);
    // The dashes stretch their spacing to fill the road: a length of 23 gets 4 dashes, 5.75 apart.
    // Below 5 there are none, and the loop never divides by zero.
    for (int dash = 0; dash < dashes; ++dash)
        Paint(pen, 0, Spread(dash, dashes, length / float(dashes)), {0.35f, 2.4f});
}

void Junction(Pen pen)
{
    pen.Floor(RoadWidth, RoadWidth, Asphalt);
}

void ZebraCrossing(Pen pen)
{
    constexpr int Stripes = 5;
    // Fresh asphalt hides the dashes of the road below.
    const Pen patch = pen.At(0, 2 * Pen::Layer);
    patch.Floor(1, 4.5f, Asphalt);
    for (int stripe = 0; stripe < Stripes; ++stripe)
        Paint(patch, Spread(stripe, Stripes, 1.5f), 0, {0.8f, 3});
}

void Pavement(Pen pen, Vector2 size)
{
    // The colour needs its namespace, because plain Pavement means this function here.
    pen.Box({size.x, KerbHeight, size.y}, Stone, Palette::Pavement);
}

void CityBlock(Pen pen, Vector2 size, Color inside, float pavementWidth)
{
    // Two strips take the full width and the other two fit between them, so corners are not drawn
    // twice. A block of 40 with pavements of 3 has side strips 34 long.
    const Vector2 inner = size - 2 * pavementWidth;
    for (const float side : {-0.5f, 0.5f}) {
        Pavement(pen.At(0, 0, side * (size.y - pavementWidth)), {size.x, pavementWidth});
        Pavement(pen.At(side * (size.x - pavementWidth), 0), {pavementWidth, inner.y});
    }
    pen.At(0, KerbHeight).Floor(inner.x, inner.y, inside);
}

void Meadow(Pen pen, Vector2 size, int variant)
{
    constexpr float LargestPatch = 7;
    pen.At(0, -2 * Pen::Layer).Floor(size.x, size.y, Grass);
    // Centres keep 7 away from the edges, the largest patch radius, so no patch spills over. Dark
    // patches lie one layer above the grass and light ones another layer up, so the two kinds can
    // cross without flickering.
    const Vector2 room = glm::max(size - 2 * LargestPatch, 0.0f);
    for (int patch = 0; patch < CountFor(room, 700, 60); ++patch) {
        const Vector2 place = Scattered(patch, variant) * room;
        const bool light = patch % 2 == 0;
        pen.At(place.x, light ? 0 : -Pen::Layer, place.y)
            .Turned(float(patch) * 50)
            .Scaled({1, 1, 0.7f})
            .Disc(LargestPatch - float(patch % 3), Grass.Shaded(light ? 1.035f : 0.965f), 8);
    }
}

void Sea(Pen pen, Vector2 size)
{
    pen.At(0, -Pen::Layer).Floor(size.x, size.y, Water);
    // The margin of 3 holds the largest crest, which reaches 1.6 * 1.6 = 2.56 from its centre.
    const Vector2 room = glm::max(size - 6.0f, 0.0f);
    for (int wave = 0; wave < CountFor(room, 260, 200); ++wave) {
        const Vector2 place = Scattered(wave, 0) * room;
        const Pen crest = pen.At(place.x, 0, place.y).Turned(-45).Scaled(1 + 0.3f * float(wave % 3));
        crest.Polygon({{0, 0, 0}, {-1.6f, 0, -0.3f}, {0, 0, 0.55f}, {1.6f, 0, -0.3f}}, Shallows);
    }
}

void Shore(Pen pen, float length)
{
    struct Strip {
        float Edge;
        float Swell;
        Color Paint;
    };
    // Strips run from land to water, and their swells must not make neighbours cross. Grass
    // reaches 9 and Shallows -8.9, so Half has to be greater than 9.
    constexpr float Half = ShoreWidth / 2;
    constexpr std::array<Strip, 6> Strips{{{8, 1, Grass},
                                           {0.5f, 1.4f, Sand},
                                           {-1, 1.6f, Sand.Shaded(0.94f)},
                                           {-2, 1.9f, Foam},
                                           {-7.5f, 1.4f, Shallows},
                                           {-Half, 0, Water}}};
    constexpr int StepsPerBay = 8;
    constexpr float BayLength = 44;
    // Whole bays bring the wave back to zero at both ends, so pieces of shore join up. A length of
    // 100 gives 2 bays of 8 steps, each 6.25 long.
    const int steps = std::max(1, int(std::round(length / BayLength))) * StepsPerBay;
    const auto point = [&](const Strip& strip, int step) {
        const float wave = std::sin(glm::radians(360 * float(step) / StepsPerBay));
        return Vector3(Spread(step, steps + 1, length / float(steps)), 0, strip.Edge + strip.Swell * wave);
    };

    Strip inland{Half, 0, Grass};
    for (const Strip& strip : Strips) {
        for (int step = 0; step < steps; ++step)
            pen.Polygon({point(strip, step), point(inland, step), point(inland, step + 1), point(strip, step + 1)},
                        strip.Paint);
        // The edge just drawn becomes the inland side of the next strip, so neighbours share the
        // same points and leave no gaps.
        inland = strip;
    }
}

void EmptyQuarter(Pen pen, Vector2 size)
{
    FencedLot(pen, size, Wood);
    // The disc is stretched by the plot's size: 60 by 40 gives an oval with radii of 12 and 8.
    pen.At(0, 2 * Pen::Layer).Scaled({size.x, 1, size.y}).Disc(0.2f, Sand, 9);
    ForSaleSign(pen.Turned(-30).Scaled(1.3f), Red);
}

void EmptyProperty(Pen pen, Vector2 size)
{
    FencedLot(pen, size, White);
    ForSaleSign(pen.Turned(-30).Scaled(1.3f), Blue);
}

} // namespace Zavrinto::Content::Scenery
