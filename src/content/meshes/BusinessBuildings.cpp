/*
 * Draws business buildings out of walls, roofs and fittings, along with the props that stand on or
 * beside them. Each building function makes blocks with Walls, hangs details on their Front and
 * Side, and stacks further parts on the pens and blocks that earlier calls return. Rocket,
 * Envelope, Newspaper and Coin draw around the pen they are given, which the building has already
 * placed and turned. Nothing is kept between calls; the pen takes all the output.
 */
#include "content/meshes/Buildings.h"

#include "content/kit/Architecture.h"
#include "content/kit/Lettering.h"
#include "content/meshes/Scenery.h"

namespace Zavrinto::Content::Buildings {

using namespace Kit;
using namespace Palette;

namespace {

void Rocket(Pen pen)
{
    pen.Lathe({{0.1f, 0}, {0.9f, 1.2f}, {0.6f, 1.8f}}, {Orange, Yellow}, 6);
    // The striped part below is 1.8 high, so its last 0.2 ends inside the body and no gap shows
    // between them.
    const Pen body = pen.At(0, 1.6f);
    body.Lathe({{0.9f, 0}, {1.6f, 1.5f}, {1.6f, 3.6f}, {1.25f, 4.8f}}, {White})
        .Lathe({{1.25f, 0}, {0.7f, 1.1f}, {0, 1.9f}}, {Red});
    // An eight-sided body of radius 1.6 has its flat front at 1.6 * cos(22.5°) = 1.48, so -1.5
    // lies just before it. A height of 2.7 keeps the dial on the straight band between 1.5 and
    // 3.6.
    body.At(0, 2.7f, -1.5f).Dial(0.8f, Red, 8).Dial(0.55f, Glass, 8);
    // The fins point to +x, -x and +z; a turn of 90 would put one across the dial in front.
    for (const float turn : {0.0f, 180.0f, 270.0f})
        body.Turned(turn).Prism({{1, 0.3f}, {1.4f, 2.2f}, {2.7f, 0.6f}, {2.7f, -1}}, 0.3f, Red);
}

void Envelope(Pen pen)
{
    const Pen face = Walls(pen, {6.4f, 4.2f, 0.5f}, White).Front(0, 2.1f);
    face.Stroke({-2.9f, 1.8f}, {0, -0.3f}, 0.28f, Blue);
    face.Stroke({2.9f, 1.8f}, {0, -0.3f}, 0.28f, Blue);
    face.At(0, -0.3f, -Pen::Layer).Dial(0.7f, Red, 8);
}

void Newspaper(Pen pen)
{
    for (const float side : {-1.0f, 1.0f}) {
        // Turning before moving makes the pen the hinge: the pages are 3.8 wide and move out by
        // half of that, so their inner edges meet there while the outer ones swing forward.
        const Block page = Walls(pen.Turned(side * 14).At(side * 1.9f, 0), {3.8f, 5, 0.3f}, White);
        page.Front(0, 4.2f).Panel(3, 0.7f, side < 0 ? Ink : Red);
        page.Front(side * 0.75f, 2.7f).Panel(1.5f, 1.5f, side < 0 ? Glass : Yellow);
        for (const float y : {2.1f, 2.7f, 3.3f})
            page.Front(side * -0.9f, y).Panel(1.2f, 0.25f, Steel);
        for (const float y : {0.7f, 1.3f})
            page.Front(0, y).Panel(3, 0.25f, Steel);
    }
}

void Coin(Pen pen, float radius)
{
    const Pen centre = pen.At(0, radius, 0.35f);
    // Pitched so that the cylinder grows towards -z, from 0.35 to -0.35. The outward profile faces
    // the other way and closes the back, which Cylinder leaves open.
    centre.Pitched(-90).Lathe({{0, 0}, {radius, 0}}, {Gold}, 12).Cylinder(radius, 0.7f, Gold, 12);
    const Pen face = centre.At(0, 0, -0.7f).Dial(radius * 0.8f, Lemon, 12);
    Lettering(face, "S", radius * 0.85f, Terracotta);
    face.Panel(radius * 0.13f, radius * 1.35f, Terracotta);
}

/// Storeys of glass between white floors.
void CurtainWall(const Block& block, int storeys)
{
    // A shaft 12 high with 4 storeys gets 3 for each, with middles at 1.5, 4.5, 7.5 and 10.5.
    // Glass takes 2.1 of every 3, so a storey has to be higher than 0.9.
    const float storey = block.Size.y / float(storeys);
    for (int floor = 0; floor < storeys; ++floor) {
        const float middle = (float(floor) + 0.5f) * storey;
        Glazing(block.Front(0, middle), {block.Size.x - 1, storey - 0.9f}, 4, Navy);
        Glazing(block.Side(0, middle), {block.Size.z - 1, storey - 0.9f}, 4, Navy);
    }
}

} // namespace

void StartUpLoft(Pen pen)
{
    const Block works = Walls(pen.At(0, 0, 2), {14.4f, 8, 10.6f}, Brick);
    Band(works, 7.6f, 0.4f, Cream);
    for (const float x : {-4.8f, 0.0f})
        ArchedWindow(works.Front(x, 3.8f), {3, 5.2f}, Ink);
    for (const float x : {-2.6f, 2.6f})
        ArchedWindow(works.Side(x, 3.8f), {3, 5.2f}, Ink);
    Door(works.Front(4.6f), Lime, {2.4f, 3.3f});
    Sign(works.Front(4.6f, 5.5f), "LOFT", 1.1f, Ink, Lime);

    for (const float x : {-4.8f, 0.0f}) {
        const Pen tooth = works.Top(x, 0);
        // Each tooth rises towards +x and ends in an upright face. The two, 4.8 wide, cover -7.2
        // to 2.4, and the pad fills the rest of the 14.4 up to 7.2.
        tooth.Prism({{-2.4f, 0}, {2.4f, 3}, {2.4f, 0}}, 10.6f, Slate, Brick);
        // Turned(-90) faces +x, so -2.4 in z is there the tooth's upright face at x 2.4.
        Glazing(tooth.Turned(-90).At(0, 1.7f, -2.4f), {9.4f, 1.7f}, 4);
    }
    const Pen pad = works.Top(4.8f, 0).Box({4.8f, 0.3f, 10.6f}, Cream, Steel).At(0.4f, 0, 1.4f);
    Rocket(pad.Cylinder(1.9f, 0.4f, Yellow).Turned(-45).Rolled(-8).Scaled(1.15f));

    // The blob's lowest point is 0.85 * 1.2 * 0.7 = 0.71 below its centre, so at 0.6 it dips a
    // little into the ground.
    pen.At(-5.6f, 0.6f, -6.2f).Scaled({1, 0.7f, 1}).Blob(1.2f, Pink);
    pen.At(-1, 0.6f, -6.2f).Scaled({1, 0.7f, 1}).Blob(1.2f, Teal);
    pen.At(-3.3f, 0, -6.2f).Cylinder(0.8f, 0.9f, Wood, 6);
    PottedPlant(pen.At(1.8f, 0, -4.4f));
}

void PostOffice(Pen pen)
{
    const Block office = Walls(pen.At(0, 0, 2.8f), {14.6f, 7, 9}, Butter);
    Band(office, 0, 0.8f, Navy);
    const Pen ridge = HipRoof(office, 3.2f, Blue);
    Envelope(ridge.At(0, -0.4f).Box({3, 0.7f, 1}, Navy).Turned(-25).Pitched(10).Scaled(1.1f));
    Windows(office.Front(4.4f, 3.6f), {2, 1}, {2.7f, 0}, {1.7f, 3});
    Windows(office.Side(0, 3.6f), {3, 1}, {2.7f, 0}, {1.6f, 3});

    const Block hall = Walls(pen.At(-3, 0, -1.6f), {7.2f, 6.6f, 3.4f}, Cream);
    GableRoof(hall, 2.6f, Blue, Cream);
    Door(hall.Front(0), Navy, {2.8f, 3.4f});
    Sign(hall.Front(0, 5.4f), "POST", 1.45f, Navy, Yellow);
    Steps(hall.Front(0), 4.4f, 1);

    const Pen pillarBox = pen.At(-7, 0, -6.2f);
    pillarBox.Lathe({{0.85f, 0}, {0.85f, 2.2f}}, {Red}).Dome(1, Red);
    pillarBox.At(0, 1.7f, -0.8f).Panel(0.7f, 0.25f, Ink);
    Scenery::Van(pen.At(4.4f, 0, -4).Turned(90), Orange);
    pen.At(-0.2f, 0, -6.8f).Box({1.6f, 1.2f, 1.4f}, Wood).Turned(25).Box({1, 0.8f, 1}, Peach);
}

void NewspaperHouse(Pen pen)
{
    const Block desk = Walls(pen.At(-2.2f, 0, 1.8f), {10.4f, 13, 10.6f}, Cream);
    Band(desk, 4, 0.4f, Slate);
    Glazing(desk.Front(-1.6f, 2), {5.4f, 2.6f}, 3, Slate);
    Door(desk.Front(3.2f), Red);
    Windows(desk.Front(0, 6.6f), {4, 1}, {2.4f, 0}, {1.4f, 2.2f}, Slate);
    Sign(desk.Front(0, 10.6f), "NEWS", 1.9f, Red);
    Windows(desk.Side(0, 10.6f), {3, 1}, {3.1f, 0}, {1.8f, 2.2f}, Slate);
    Newspaper(FlatRoof(desk, Slate).At(0, 0.4f, 0.4f).Turned(-35).Pitched(12).Scaled(1.15f));

    const Block press = Walls(pen.At(5.3f, 0, 2.6f), {4.6f, 7, 9}, Teal);
    Windows(press.Side(0, 4.6f), {3, 1}, {2.7f, 0}, {1.7f, 2.4f});
    // Panel returns a pen one layer in front, which keeps the strips clear of the panel.
    const Pen shutter = press.Front(0, 2).Panel(3.6f, 4, White);
    for (const float y : {-1.0f, 0.0f, 1.0f})
        shutter.At(0, y).Panel(3.2f, 0.15f, Steel);
    const Pen roof = FlatRoof(press, White, Slate);
    AirConditioner(roof.At(0, 0, -2));
    roof.At(0.4f, 0, 2.6f).Lathe({{0.7f, 0}, {0.6f, 3}}, {White}).Cylinder(0.7f, 0.9f, Red);

    const Block kiosk = Walls(pen.At(-5.6f, 0, -6.6f), {3, 2.6f, 2.2f}, Green);
    kiosk.Front(0, 1.6f).Panel(2.2f, 1.1f, Cream);
    kiosk.Top().Taper({3.8f, 3}, {1, 0.2f}, 1, Pine);
    pen.At(-2.2f, 0, -6.8f).Box({1.4f, 0.6f, 1.1f}, White).Turned(20).Box({1.4f, 0.5f, 1.1f}, Pavement, White);
}

void Bank(Pen pen)
{
    const Block plinth = Walls(pen.At(0, 0, 1), {15, 1.05f, 13.6f}, Pavement);
    Steps(plinth.Front(0), 9, 3);
    const Block hall = Walls(plinth.Top(0, 1.6f), {13.4f, 7, 9.4f}, Cream);
    Arch(Arch(hall.Front(0, 2.3f), {3, 4.6f}, Gold), {2.3f, 4}, Bark);
    Windows(hall.Front(0, 3), {2, 1}, {8, 0}, {1.5f, 3});
    for (const float x : {-2.9f, 0.0f, 2.9f})
        ArchedWindow(hall.Side(x, 3.5f), {1.6f, 4.2f});
    for (int column = 0; column < 4; ++column)
        Column(plinth.Top(Spread(column, 4, 3.9f), -5.6f), 7);

    // The hall and the columns are both 7 high, and the frieze starts 7 above the plinth: change
    // the three together.
    const Block frieze = Walls(plinth.Top(0, 0).At(0, 7), {13.8f, 2.2f, 12.8f}, White);
    Lettering(frieze.Front(0, 1.05f), "BANK", 1.45f, Navy);
    GableRoof(frieze, 3, Teal, Cream);
    frieze.Front(0, 3.4f).Dial(0.85f, Gold);
    Coin(frieze.Top(0, -0.5f).At(0, 3.1f).Turned(-30), 2.9f);

    Scenery::Bush(pen.At(-6.6f, 0, -7.2f));
}

void OfficeTower(Pen pen)
{
    const Block podium = Walls(pen.At(0, 0, 1.6f), {14.6f, 4.2f, 12}, White);
    Glazing(podium.Front(0, 1.9f), {12.6f, 3}, 6, Slate);
    Glazing(podium.Side(0, 1.9f), {10, 3}, 5, Slate);
    podium.Front(0, 3.3f).At(0, 0, -1).Box({5, 0.35f, 2}, Orange);
    const Pen garden = FlatRoof(podium, White, Lawn);
    Scenery::Bush(garden.At(5.7f, 0, -4.2f));
    Scenery::Bush(garden.At(5.7f, 0, 0), Lime);
    Scenery::Bush(garden.At(5.7f, 0, 4));

    // Off centre to the left: 10 wide at -1.4, it ends at 3.6 and leaves the strip up to 7.3 for
    // the bushes at 5.7.
    const Block shaft = Walls(podium.Top(-1.4f, 0.4f), {10, 12, 9.4f}, Sky);
    CurtainWall(shaft, 4);
    const Block crown = Walls(shaft.Top().Box({10.6f, 0.5f, 10}, White, Pavement), {7, 2.8f, 6.4f}, Sky);
    CurtainWall(crown, 1);
    const Pen mast = crown.Top().Box({7.5f, 0.4f, 6.9f}, White).Taper({6.4f, 5.8f}, {1, 1}, 1.5f, Blue);
    mast.Lathe({{0.3f, 0}, {0.12f, 2}}, {White}, 4).Blob(0.4f, Red);

    Flag(pen.At(-7, 0, -6.8f), 5.4f, Orange);
    Flag(pen.At(-4.4f, 0, -6.8f), 5.4f, Teal);
}

} // namespace Zavrinto::Content::Buildings
