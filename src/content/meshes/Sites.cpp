/*
 * Draws plots that are still to be built on, and the tiled ground for finished ones. Small props
 * are drawn by local helpers, which the plots place with moved and turned pens. The crane is split
 * between two drawings: its mast belongs to the site and stays still, while its top is drawn
 * around the turning axis. Both rely on CranePivot, so the mast ends where the top begins.
 */
#include "content/meshes/Sites.h"

#include "content/kit/Architecture.h"

namespace Zavrinto::Content::Sites {

using namespace Kit;
using namespace Palette;

namespace {

/// Along x.
void Lattice(Pen pen, float length, int bays)
{
    constexpr float Half = 0.65f;
    // The number of bays must not be zero. A length of 12.4 in 8 bays gives steps of 1.55.
    const float bay = length / float(bays);
    for (const float y : {-Half, Half})
        pen.Beam({0, y, 0}, {length, y, 0}, 0.36f, Yellow);
    for (int index = 0; index < bays; ++index) {
        // Even bays run from the upper beam to the lower and odd ones back, so each diagonal
        // starts where the last one ended.
        const float y = index % 2 == 0 ? Half : -Half;
        pen.Beam({bay * float(index), y, 0}, {bay * float(index + 1), -y, 0}, 0.26f, Gold);
    }
}

void Scaffolding(Pen pen, float length)
{
    for (int pole = 0; pole < 3; ++pole)
        pen.At(Spread(pole, 3, length / 2), 0, -0.7f).Box({0.25f, 6.6f, 0.25f}, Blue);
    for (const float y : {2.6f, 5.2f})
        pen.At(0, y).Box({length + 0.6f, 0.22f, 1.4f}, Wood);
    // The braces climb one storey each: the left half up to the first deck at 2.6, the right half
    // from there to the second at 5.2.
    pen.Beam({-length / 2, 0, -0.7f}, {0, 2.6f, -0.7f}, 0.18f, Steel);
    pen.Beam({0, 2.8f, -0.7f}, {length / 2, 5.2f, -0.7f}, 0.18f, Steel);
}

void Barrier(Pen pen)
{
    for (const float x : {-1.5f, 1.5f})
        pen.At(x, 0, 0.2f).Box({0.3f, 1.7f, 0.3f}, Slate);
    const Block board = Walls(pen.At(0, 0.8f), {4, 0.8f, 0.2f}, White);
    for (const float x : {-1.3f, 0.0f, 1.3f})
        board.Front(x, 0.4f).Shape({{-0.55f, -0.4f}, {-0.1f, 0.4f}, {0.55f, 0.4f}, {0.1f, -0.4f}}, Red);
}

void TrafficCone(Pen pen)
{
    // Each piece starts with the radius at which the one below ends, 0.4 and then 0.26, so the
    // outline has no step.
    pen.Lathe({{0.6f, 0}, {0.4f, 0.5f}}, {Orange}, 5)
        .Lathe({{0.4f, 0}, {0.26f, 0.4f}}, {White}, 5)
        .Cone(0.26f, 0.6f, Orange, 5);
}

void Planks(Pen pen)
{
    pen.Box({4.4f, 0.4f, 2}, Bark).Box({4.8f, 0.4f, 1.8f}, Wood).Turned(12).Box({4.6f, 0.35f, 0.9f}, Peach);
}

} // namespace

void ConstructionSite(Pen pen)
{
    // Sunk by 0.3 and 0.5 high, so the earth ends 0.2 above the pen and hides its lower edge.
    const Pen earth = pen.At(0, -0.3f).Taper({17, 17}, {16, 16}, 0.5f, Soil);
    const Pen slab = earth.At(1, 0, 1.4f).Box({9.6f, 0.5f, 9}, Stone, Pavement);
    // The wall rises in steps towards -x. Widths of 9, 6 and 3 shrink by 3 while the centre moves
    // by 1.5, which keeps the left ends flush at -4.5.
    slab.At(0, 0, 4)
        .Box({9, 3, 0.8f}, Brick)
        .At(-1.5f, 0)
        .Box({6, 1.4f, 0.8f}, Brick)
        .At(-1.5f, 0)
        .Box({3, 1.2f, 0.8f}, Brick);
    slab.At(-4.1f, 0, -0.4f).Box({0.8f, 3, 8}, Brick).At(0, 0, 1.5f).Box({0.8f, 2.6f, 5}, Brick);
    slab.At(-2, 0, -4).Box({3.4f, 2, 0.8f}, Brick);
    slab.At(4.1f, 0, -4).Box({0.8f, 4, 0.8f}, Stone);
    Scaffolding(earth.At(6.8f, 0, 1.4f).Turned(-90), 8);

    const Pen mast = pen.At(CranePivot.x, 0, CranePivot.z).Box({2.6f, 1, 2.6f}, Stone);
    // Rolling by 90 degrees stands the lattice upright. It starts on the base, 1 high, and is 11
    // long, so it ends at the pivot's height of 12.
    Lattice(mast.Turned(-45).Rolled(90), CranePivot.y - 1, 8);

    earth.At(-5.4f, 0, -4.6f).Lathe({{2.3f, 0}, {0.9f, 1.6f}, {0, 1.9f}}, {Sand}, 7);
    Planks(earth.At(0.4f, 0, -5.2f));
    Barrier(earth.At(-3.4f, 0, -7.5f));
    Barrier(earth.At(7.4f, 0, -5.2f).Turned(-90));
    TrafficCone(earth.At(4.8f, 0, -7));
}

void CraneJib(Pen pen)
{
    const Block cab = Walls(pen, {2.2f, 1.8f, 2}, Orange);
    cab.Front(0, 1.05f).Panel(1.5f, 0.9f, Glint);
    cab.Side(0, 1.05f).Panel(1.4f, 0.9f, Glint);
    // Reaches from -3.4 to 9 with the turning axis at zero, so the long arm carries the load and
    // the short one the counterweight.
    Lattice(pen.At(-3.4f, 2.3f), 12.4f, 8);
    pen.At(-2.8f, 1).Box({1.5f, 1.8f, 1.4f}, Slate);
    pen.Beam({7.6f, 1.7f, 0}, {7.6f, -2, 0}, 0.13f, Ink);
    // Its top is at -2.6 + 0.6 = -2, exactly where the cable ends.
    pen.At(7.6f, -2.6f).Box({0.7f, 0.6f, 3.6f}, Red);
}

void StakedPlot(Pen pen)
{
    constexpr float Half = 5.5f;
    pen.Box({2 * Half, 0.12f, 2 * Half}, Soil);
    // Each quarter turn adds one corner stake and one side of the rope, so no corner is drawn
    // twice.
    for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Pen edge = pen.Turned(turn);
        edge.At(Half, 0, Half).Box({0.45f, 1.4f, 0.45f}, Wood).Box({0.5f, 0.4f, 0.5f}, Red);
        edge.Beam({-Half, 1.1f, Half}, {Half, 1.1f, Half}, 0.16f, White);
    }
    Planks(pen.At(-1, 0, 2));
    Crate(pen.At(2.6f, 0, -0.4f), Brick);
    TrafficCone(pen.At(-2, 0, -2.6f));
}

void Buoys(Pen pen)
{
    constexpr int Count = 6;
    for (int buoy = 0; buoy < Count; ++buoy) {
        // Turning before moving sets the buoys on a circle of radius 4.6, 60 degrees apart. The
        // foam lies two layers up to stay clear of the water's surface.
        const Pen water = pen.Turned(360 * float(buoy) / Count).At(4.6f, 2 * Pen::Layer).Disc(1.2f, Foam, 8);
        water.Lathe({{0.6f, 0}, {0.75f, 0.5f}}, {Red}, 6)
            .Lathe({{0.75f, 0}, {0.3f, 0.7f}}, {White}, 6)
            .Cone(0.3f, 0.6f, Red, 6);
    }
}

void Forecourt(Pen pen)
{
    constexpr int Tiles = 6;
    constexpr float Tile = 2.8f;
    // The slab is sunk by its own height, so its top is level with the pen. Six tiles of 2.8 cover
    // 16.8 of its 18, which leaves a rim of 0.6 all round.
    const Pen kerb = pen.At(0, -0.3f).Box({18, 0.3f, 18}, Stone, White).At(0, Pen::Layer);
    for (int row = 0; row < Tiles; ++row) {
        for (int column = 0; column < Tiles; ++column)
            kerb.At(Spread(column, Tiles, Tile), 0, Spread(row, Tiles, Tile))
                .Floor(Tile, Tile, Paving.Shaded((row + column) % 2 == 0 ? 1 : 0.96f));
    }
}

} // namespace Zavrinto::Content::Sites
