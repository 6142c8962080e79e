/*
 * Builds the vehicles on one shared underbody, which carries wheels, lamps and paint. It returns a
 * pen on its upper side, and each vehicle adds its own cabin, load or seats from there. Sizes
 * along z follow from the given length, while the width is the same for all.
 */
#include "content/meshes/Scenery.h"

#include "content/kit/Architecture.h"

namespace Zavrinto::Content::Scenery {

using namespace Kit;
using namespace Palette;

namespace {

constexpr float BodyWidth = 2.4f;

/// Wheels, lamps and the lower body. Returns a pen on the body.
Pen Chassis(Pen pen, float length, Color paint)
{
    // The axles are 1.1 in from either end: at 1.4 from the middle for a car, at 2.9 for a bus.
    for (const float end : {-1.0f, 1.0f})
        Wheels(pen.At(0, 0, end * (length / 2 - 1.1f)), BodyWidth, 0.58f);
    const Block body = Walls(pen.At(0, 0.4f), {BodyWidth, 0.75f, length}, paint);
    for (const float x : {-0.75f, 0.75f}) {
        body.Front(x, 0.45f).Panel(0.55f, 0.35f, Lamplight);
        // The half turn makes the rear lamps face backwards, and half the length brings them out
        // to the rear wall.
        body.Base.Turned(180).At(x, 0.45f, -length / 2).Panel(0.55f, 0.3f, Wine);
    }
    return body.Top().Taper({BodyWidth, length}, {BodyWidth - 0.2f, length - 0.4f}, 0.25f, paint);
}

Pen Cabin(Pen pen, float length, Color roof)
{
    const Vector2 top(1.85f, length - 0.9f);
    // The roof is 0.1 larger than the glass below it, so it juts out a little on all sides.
    return pen.Taper({2.15f, length}, top, 0.8f, Glint).Box({top.x + 0.1f, 0.18f, top.y + 0.1f}, roof);
}

} // namespace

void Car(Pen pen, Color paint)
{
    Cabin(Chassis(pen, CarLength, paint).At(0, 0, 0.35f), 3, paint);
}

void Taxi(Pen pen)
{
    Cabin(Chassis(pen, CarLength, Yellow).At(0, 0, 0.35f), 3, Yellow).Box({1, 0.35f, 0.45f}, Ink, White);
}

void Van(Pen pen, Color paint)
{
    const Pen body = Chassis(pen, CarLength, paint);
    Cabin(body.At(0, 0, -1), 2, paint);
    // The load box sinks 0.2 into the body and starts at z = -0.7, inside the cabin that ends at
    // 0, so no gap shows. Its three bands stack into one box with a painted stripe.
    body.At(0, -0.2f, 0.9f)
        .Box({2.5f, 0.7f, 3.2f}, White)
        .Box({2.5f, 0.5f, 3.2f}, paint)
        .Box({2.5f, 0.8f, 3.2f}, White);
}

void Pickup(Pen pen, Color paint)
{
    const Pen body = Chassis(pen, CarLength, paint);
    Cabin(body.At(0, 0, -0.5f), 2, paint);
    // The crate is lowered by 0.4 so that it seems to stand down in the bed.
    Crate(body.At(0, Pen::Layer, 1.4f).Floor(1.9f, 1.6f, Slate).At(0, -0.4f), Orange);
}

void Convertible(Pen pen, Color paint)
{
    const Pen body = Chassis(pen, CarLength, paint);
    const Pen inside = body.At(0, Pen::Layer, 0.5f).Floor(1.8f, 2.3f, Bark);
    for (const float x : {-0.48f, 0.48f})
        inside.At(x, 0, -0.1f).Box({0.75f, 0.12f, 0.9f}, Cream).At(0, 0, 0.45f).Box({0.75f, 0.5f, 0.25f}, Cream);
    body.At(0, 0, -0.85f).Pitched(25).Box({2, 0.8f, 0.12f}, Glint, White);
    body.At(0, Pen::Layer, -1.6f).Floor(0.5f, 1.3f, White);
}

void Bus(Pen pen, Color paint)
{
    constexpr int Pillars = 4;
    const Pen body = Chassis(pen, BusLength, paint);
    for (int pillar = 0; pillar < Pillars; ++pillar)
        body.At(0, 0, Spread(pillar, Pillars, 1.7f)).Box({2.3f, 1, 0.3f}, paint);
    // Starts from the body again, not from the pillars. The glass is 2.2 wide and the pillars 2.3,
    // so they show as ribs between windows.
    body.Box({2.2f, 1.1f, BusLength - 0.4f}, Glass)
        .Box({BodyWidth, 0.25f, BusLength - 0.2f}, paint)
        .Taper({BodyWidth, BusLength - 0.2f}, {1.8f, BusLength - 1}, 0.25f, White);
}

} // namespace Zavrinto::Content::Scenery
