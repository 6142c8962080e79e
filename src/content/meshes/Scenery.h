#pragma once

#include "content/kit/Palette.h"
#include "content/kit/Pen.h"

/// What stands around the buildings. Draw many pieces with one pen to get one mesh and one draw call.
/// Each is centred on the pen with its front towards -z. A person is 2.6 tall, and a building's plot 18 wide.
namespace Zavrinto::Content::Scenery {

using Engine::Color;
using Engine::Vector2;

// Plants are up to 5 wide and 8 tall, and have 20 to 70 triangles.
void RoundTree(Pen pen, Color leaves = Palette::Leaf);
void PineTree(Pen pen);
void PoplarTree(Pen pen);
void BlossomTree(Pen pen);
void PalmTree(Pen pen);
/// One of the inland trees, with a kind, turn and size that depend on the number alone.
void AnyTree(Pen pen, int variant);
void Bush(Pen pen, Color leaves = Palette::Leaf);
/// Along x.
void Hedge(Pen pen, float length);
/// A few blossoms straight on the grass.
void Flowers(Pen pen, Color petals = Palette::White);
/// 4 by 2.
void FlowerBed(Pen pen, Color petals = Palette::Pink);
void Rocks(Pen pen);

// Furniture, up to 3 wide.
void Bench(Pen pen);
void StreetLamp(Pen pen);
void Parasol(Pen pen, Color color = Palette::Red);
void DeckChair(Pen pen, Color color = Palette::Blue);
void Person(Pen pen, Color shirt = Palette::Red, Color hair = Palette::Bark);

// Larger pieces, which fit a square of 12.
void Fountain(Pen pen);
void Pond(Pen pen);
void Playground(Pen pen);
/// In colours and a shape that depend on the number alone.
void SmallHouse(Pen pen, int variant);
void MarketStall(Pen pen, Color color = Palette::Red);
void Lighthouse(Pen pen);
void Sailboat(Pen pen, Color sail = Palette::Red);
/// Without its sails, which turn about z at WindmillHub.
void Windmill(Pen pen);
void WindmillSails(Pen pen);
inline constexpr Engine::Vector3 WindmillHub{0, 9.5f, -3.1f};
/// Rows of crops along x.
void Field(Pen pen, Vector2 size, Color crop = Palette::Yellow);

// Asphalt lies at the pen's height and its markings one layer above, so keep the grass under it a little lower.
inline constexpr float RoadWidth = 8;
inline constexpr float KerbHeight = 0.3f;
/// Two lanes along z with a dashed line, without pavements.
void Road(Pen pen, float length);
/// A plain square of RoadWidth, for crossings and corners.
void Junction(Pen pen);
/// Stripes over a road that runs along z, 3 long.
void ZebraCrossing(Pen pen);
/// A slab of KerbHeight.
void Pavement(Pen pen, Vector2 size);
/// A slab of KerbHeight with a pavement all round and `inside` within it.
void CityBlock(Pen pen, Vector2 size, Color inside = Palette::Lawn, float pavementWidth = 2);

/// Grass with a few lighter and darker patches, none of them above the pen.
void Meadow(Pen pen, Vector2 size, int variant = 0);
/// Water with small waves, none of them above the pen.
void Sea(Pen pen, Vector2 size);
inline constexpr float ShoreWidth = 20;
/// A coast along x: grass at +z, then wavy sand, foam and shallows, and the Sea's colour at -z. Lengths join up.
void Shore(Pen pen, float length);

// Vehicles drive towards -z and are 2.6 wide.
inline constexpr float CarLength = 5;
inline constexpr float BusLength = 8;
void Car(Pen pen, Color paint = Palette::Red);
void Taxi(Pen pen);
void Van(Pen pen, Color paint = Palette::Blue);
void Pickup(Pen pen, Color paint = Palette::Green);
void Convertible(Pen pen, Color paint = Palette::Red);
void Bus(Pen pen, Color paint = Palette::Yellow);

// Land for sale, with a fence and a sign. It draws no ground of its own but a few patches.
void EmptyQuarter(Pen pen, Vector2 size);
void EmptyProperty(Pen pen, Vector2 size);

} // namespace Zavrinto::Content::Scenery
