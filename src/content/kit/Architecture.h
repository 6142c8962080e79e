#pragma once

#include "content/kit/Palette.h"
#include "content/kit/Pen.h"

#include <string_view>

/// The parts that buildings are put together from. The camera sees the front (-z, in the sun) and the side (+x), so
/// only those two walls get details.
namespace Zavrinto::Content::Kit {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;

/// A box of walls, which hands out pens on them: x counts from a wall's middle, and y from its foot.
struct Block {
    Pen Base;
    Vector3 Size;

    Pen Front(float x, float y = 0) const { return Base.At(x, y, -Size.z / 2); }
    Pen Side(float x, float y = 0) const { return Base.Turned(-90).At(x, y, -Size.x / 2); }
    Pen Top(float x = 0, float z = 0) const { return Base.At(x, Size.y, z); }
};

Block Walls(Pen pen, Vector3 size, Color color);
/// A ledge all round, from this height up.
void Band(const Block& block, float y, float height, Color color);

/// A deck within a parapet. Returns a pen on the deck.
Pen FlatRoof(const Block& block, Color parapet, Color deck = Palette::Steel);
/// With its gable to the front.
void GableRoof(const Block& block, float height, Color tiles, Color gable);
/// With its eaves to the front.
void PitchedRoof(const Block& block, float height, Color tiles, Color gable);
/// Slopes on all four sides. Returns a pen on the ridge.
Pen HipRoof(const Block& block, float height, Color tiles);
/// Half a barrel along z.
void VaultedRoof(const Block& block, float height, Color sheets, Color ends);

// Centred on a pen on a wall.
void Window(Pen wall, Vector2 size = {1.8f, 2.2f}, Color frame = Palette::White);
void Windows(Pen wall, Vector2Int count, Vector2 spacing, Vector2 size = {1.8f, 2.2f}, Color frame = Palette::White);
/// Glass in several panes side by side.
void Glazing(Pen wall, Vector2 size, int panes, Color frame = Palette::White);
/// A panel with a round top. Returns a pen in front of it.
Pen Arch(Pen wall, Vector2 size, Color color);
void ArchedWindow(Pen wall, Vector2 size, Color frame = Palette::White);
void Sign(Pen wall, std::string_view text, float letterHeight, Color board, Color letters = Palette::White);
void ClockFace(Pen wall, float radius);
void Star(Pen wall, float radius, Color color);
/// A row of lamps.
void Bulbs(Pen wall, float width, int count);

// With the pen at their foot.
void Door(Pen wall, Color color, Vector2 size = {2, 3.2f});
void Steps(Pen wall, float width, int count, Color color = Palette::Pavement);
void Balcony(Pen wall, float width, Color color);
/// Striped, and hanging from the pen.
void Awning(Pen wall, float width, Color color, Color stripes = Palette::White);

void Column(Pen pen, float height, Color color = Palette::White);
void Chimney(Pen pen, float height, Color color = Palette::Brick);
void AirConditioner(Pen pen);
void Flag(Pen pen, float height, Color color);
void Crate(Pen pen, Color contents);
void PottedPlant(Pen pen, Color leaves = Palette::Leaf);
/// Pickets along x.
void PicketFence(Pen pen, float length, Color color = Palette::White);
/// Posts and a rail along x.
void RailFence(Pen pen, float length, Color color = Palette::Wood);
/// An axle along x with a wheel at each end, resting on the pen.
void Wheels(Pen pen, float track, float radius);

/// Where item `index` of `count` lies in a row that is centred on zero.
float Spread(int index, int count, float spacing);

} // namespace Zavrinto::Content::Kit
