/*
 * Draws plants from a few simple shapes, standing on the given pen. Trees other than the palm
 * first put up a straight trunk, whose returned pen marks its top and carries the crown. The
 * numbered tree picks among the inland kinds by arithmetic alone, so scattered trees vary without
 * any random state.
 */
#include "content/meshes/Scenery.h"

#include "content/kit/Architecture.h"

namespace Zavrinto::Content::Scenery {

using namespace Kit;
using namespace Palette;

namespace {

Pen Trunk(Pen pen, float height)
{
    return pen.Lathe({{0.55f, 0}, {0.35f, height}}, {Bark}, 4);
}

} // namespace

void RoundTree(Pen pen, Color leaves)
{
    const Pen crown = Trunk(pen, 2.8f);
    crown.At(0, 1.7f).Blob(2.5f, leaves);
    crown.At(1.6f, 0.8f, 0.7f).Turned(30).Blob(1.5f, leaves.Shaded(1.07f));
}

void PineTree(Pen pen)
{
    const Pen crown = Trunk(pen, 1.4f);
    // The cones overlap: the second starts at 1.9, below the first one's tip at 3.6. With the
    // trunk the tree ends at 1.4 + 3.7 + 2.8 = 7.9.
    crown.Cone(2.5f, 3.6f, Pine, 6);
    crown.At(0, 1.9f).Turned(30).Cone(1.95f, 3.1f, Pine.Shaded(1.1f), 6);
    crown.At(0, 3.7f).Cone(1.35f, 2.8f, Pine.Shaded(1.2f), 6);
}

void PoplarTree(Pen pen)
{
    Trunk(pen, 1.6f).Lathe({{0.5f, -0.2f}, {1.7f, 1.5f}, {1.3f, 4.2f}, {0, 6.4f}}, {Lime}, 5);
}

void BlossomTree(Pen pen)
{
    RoundTree(pen.Scaled(0.9f), Rose);
}

void PalmTree(Pen pen)
{
    constexpr int Fronds = 6;
    const Vector3 bend(0.25f, 3.4f, 0.15f);
    const Vector3 top(1, 6.6f, 0.6f);
    pen.Beam({0, 0, 0}, bend, 0.7f, Wood.Shaded(0.85f));
    // Starts just short of the bend, at height 3.3, so that the two beams overlap at the joint.
    pen.Beam(bend * 0.97f, top, 0.55f, Wood);
    for (int frond = 0; frond < Fronds; ++frond) {
        const Pen leaf = pen.At(top).Turned(360 * float(frond) / Fronds);
        const Vector3 spine(0, 0.9f, 1.6f);
        const Vector3 tip(0, -0.8f, 3.4f);
        leaf.Polygon({{0, 0, 0}, {-0.85f, 0.35f, 1.7f}, spine, {0.85f, 0.35f, 1.7f}}, Leaf);
        leaf.Polygon({tip, {0.85f, 0.35f, 1.7f}, spine, {-0.85f, 0.35f, 1.7f}}, Leaf.Shaded(1.1f));
        // Wound the opposite way to the two faces above, which makes it the underside of the
        // frond.
        leaf.Polygon({tip, {-0.85f, 0.35f, 1.7f}, {0, 0, 0}, {0.85f, 0.35f, 1.7f}}, Pine);
    }
}

void AnyTree(Pen pen, int variant)
{
    // Unsigned, so that a negative number still gives remainders from zero up.
    const unsigned number = unsigned(variant);
    // The factors set neighbours apart: 1 gives 67 degrees and size 1.09, while 2 gives 134
    // degrees and size 0.93.
    const Pen spot = pen.Turned(float(number * 67 % 360)).Scaled(0.85f + 0.08f * float(number * 3 % 5));
    // Remainders 0, 3, 6 and 8 take the default, which makes the plain round tree the commonest.
    switch (number % 9) {
    case 1:
    case 4: return PineTree(spot);
    case 2: return RoundTree(spot, Lime);
    case 5: return PoplarTree(spot);
    case 7: return BlossomTree(spot);
    default: return RoundTree(spot);
    }
}

void Bush(Pen pen, Color leaves)
{
    pen.At(0, 0.6f).Scaled({1, 0.85f, 1}).Blob(1.25f, leaves);
}

void Hedge(Pen pen, float length)
{
    pen.Box({length, 1, 1.3f}, Leaf.Shaded(0.92f)).Taper({length, 1.3f}, {length - 0.5f, 0.8f}, 0.3f, Leaf);
}

void Flowers(Pen pen, Color petals)
{
    // Yellow petals get an orange middle, as a yellow one would not show.
    for (const Vector3& place : {Vector3(-0.9f, 0.3f, 0.2f), Vector3(0.2f, 0.35f, -0.7f), Vector3(0.8f, 0.3f, 0.6f)})
        pen.At(place).Disc(0.42f, petals, 5).Disc(0.16f, petals == Yellow ? Orange : Yellow, 3);
}

void FlowerBed(Pen pen, Color petals)
{
    constexpr int Count = 4;
    const Pen bed = pen.Box({4, 0.4f, 2}, Cream).Taper({3.6f, 1.6f}, {3.2f, 1.2f}, 0.3f, Leaf);
    for (int flower = 0; flower < Count; ++flower)
        bed.At(Spread(flower, Count, 0.85f), 0.1f, flower % 2 == 0 ? -0.3f : 0.3f).Cone(0.5f, 0.35f, petals, 5);
}

void Rocks(Pen pen)
{
    pen.At(0, 0.4f).Scaled({1.2f, 0.8f, 1}).Blob(1.3f, Stone);
    pen.At(1.5f, 0.2f, -0.8f).Turned(40).Blob(0.7f, Palette::Pavement);
}

} // namespace Zavrinto::Content::Scenery
