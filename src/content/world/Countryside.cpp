/*
 * Draws pieces of land outside the town. LandAt picks a kind from a grid cell, AddLand turns a
 * kind and an area into a mesh object, and DrawLand fills it, mostly by way of Scatter, which
 * plants things on a jittered grid. Drawings are centred on the pen and depend on kind and size
 * but not on position, which is what allows equal pieces to share a mesh.
 */
#include "content/world/Countryside.h"

#include "content/kit/MeshObjects.h"
#include "content/meshes/Scenery.h"
#include "content/world/Streets.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include <fmt/format.h>

namespace Zavrinto::Content::Countryside {

using namespace Engine;
using namespace Scenery;

namespace {

/// Calls `plant` on a loose grid over the area, skipping some of its places.
void Scatter(Pen pen, Vector2 size, float spacing, float share, const std::function<void(Pen, int number)>& plant)
{
    // As a share of the grid step. Places stay between 0.22 and 0.78 of their cell, so neighbours
    // in a row keep at least 0.44 of a step between them.
    constexpr float Stray = 0.28f;
    // At least one place each way, even on land narrower than the spacing. The step is then
    // stretched to fit: a width of 60 at spacing 13 gives 5 places 12 apart.
    const Vector2Int count = glm::max(Vector2Int(glm::round(size / spacing)), 1);
    const Vector2 step = size / Vector2(count);
    // Seeded by the arguments, so that the land looks the same in every run.
    Random random(static_cast<std::uint64_t>(size.x * spacing + size.y));
    // Three random values are drawn for each place, planted or not, so a change of share leaves
    // the positions of the rest alone. The number counts places, including skipped ones.
    for (int number = 0; number < count.x * count.y; ++number) {
        const Vector2 cell(number % count.x, number / count.x);
        const Vector2 stray{random.Range(-Stray, Stray), random.Range(-Stray, Stray)};
        if (random.Range(0.0f, 1.0f) <= share)
            plant(pen.At(OnGround((cell + 0.5f + stray) * step - size / 2.0f)), number);
    }
}

void DrawPasture(Pen pen, Vector2 size)
{
    Scatter(pen, size, 15, 0.85f, [](Pen spot, int number) {
        switch (number % 5) {
        case 0: return AnyTree(spot.Scaled(1.3f), number);
        case 1: return Flowers(spot.Scaled(1.4f));
        case 2: return Bush(spot.Scaled(1.5f));
        case 3: return Rocks(spot);
        default: return Flowers(spot.Scaled(1.4f), Palette::Yellow);
        }
    });
}

// Positions and field sizes are shares of the land, measured from its middle. The first field
// spans z -0.45 to -0.03, the second takes the right half behind it, and house and tree stand in
// the free left half.
void DrawFarm(Pen pen, Vector2 size)
{
    const auto spot = [&](float x, float z) { return pen.At(x * size.x, 0, z * size.y); };
    Field(spot(0, -0.24f), {size.x * 0.9f, size.y * 0.42f});
    Field(spot(0.22f, 0.25f), {size.x * 0.46f, size.y * 0.42f}, Palette::Leaf);
    SmallHouse(spot(-0.25f, 0.2f), 0);
    RoundTree(spot(-0.42f, 0.42f).Scaled(1.2f));
}

void DrawLakeside(Pen pen, Vector2 size)
{
    constexpr float PondSize = 20;
    const auto spot = [&](float x, float z) { return pen.At(x * size.x, 0, z * size.y); };
    // Stretches the discs with the land, so on land 40 wide and 20 deep the lake is twice as wide
    // as it is deep. The lift of two layers keeps it clear of the meadow.
    const Pen lake = spot(0.05f, -0.05f).At(0, 2 * Pen::Layer).Scaled({size.x / PondSize, 1, size.y / PondSize});
    lake.Disc(6.6f, Palette::Sand, 11).Disc(5.8f, Palette::Shallows, 11).Disc(4.2f, Palette::Water, 9);
    int number = 0;
    for (const Pen& place : {spot(-0.4f, 0.38f), spot(-0.14f, 0.43f), spot(-0.43f, 0.08f), spot(0.38f, 0.4f)})
        AnyTree(place.Scaled(1.3f), number++);
    Rocks(spot(-0.3f, -0.34f));
}

void DrawLand(Pen origin, Vector2 area, Land land)
{
    const Pen pen = origin.At(0, Streets::CountryHeight);
    // The meadow covers the full area, while everything planted on it stays inside the margin that
    // streets may occupy.
    const Vector2 size = area - 2 * Streets::BlockMargin;
    Meadow(pen, area, static_cast<int>(land));
    switch (land) {
    case Land::Woods:
        return Scatter(pen, size, 13, 0.8f, [](Pen spot, int number) { AnyTree(spot.Scaled(1.4f), number); });
    case Land::Pinewood:
        return Scatter(pen, size, 12, 0.75f,
                       [](Pen spot, int number) { PineTree(spot.Scaled(1.2f + 0.2f * float(number % 3))); });
    case Land::Orchard:
        return Scatter(pen, size, 14, 0.9f, [](Pen spot, int number) {
            number % 3 == 0 ? BlossomTree(spot.Scaled(1.2f)) : RoundTree(spot.Scaled(1.1f), Palette::Lime);
        });
    case Land::Farm: return DrawFarm(pen, size);
    case Land::Pasture: return DrawPasture(pen, size);
    case Land::Lakeside: return DrawLakeside(pen, size);
    }
}

} // namespace

Land LandAt(Vector2Int cell)
{
    using enum Land;
    constexpr std::array Mix{Woods,   Pasture, Pinewood, Farm,     Woods,  Orchard,
                             Pasture, Woods,   Lakeside, Pinewood, Pasture};
    constexpr int Count = Mix.size();
    // The second + Count handles negative cells, for which % gives a negative result: cell (-1, 0)
    // gives -3, then 8, which is Lakeside. A step in x moves 3 places through the mix and a step
    // in y moves 7.
    return Mix[((cell.x * 3 + cell.y * 7) % Count + Count) % Count];
}

SceneObject& AddLand(SceneObject& parent, const Rect& area, Land land)
{
    // Whatever changes the drawing must be in this name, or pieces that differ would end up
    // sharing one mesh.
    const std::string name = fmt::format("land_{}_{}x{}", static_cast<int>(land), area.Width, area.Height);
    SceneObject& object =
        AddMesh(parent, name, [&](Pen pen) { DrawLand(pen, area.Size(), land); }, Faces::Seen).Object();
    object.SetLocalPosition(OnGround(area.Center()));
    return object;
}

void AddBackdrop(SceneObject& parent, const Rect& area, Color color)
{
    constexpr float Height = -0.6f;
    // A unit square that the object's scale brings to size, so the name needs the colour alone.
    const auto draw = [color](Pen pen) { pen.Floor(1, 1, color); };
    SceneObject& backdrop = AddFlatMesh(parent, "backdrop_" + color.ToHexRgb(), draw).Object();
    backdrop.SetLocalPosition(OnGround(area.Center(), Height));
    backdrop.SetLocalScale({area.Width, 1, area.Height});
}

} // namespace Zavrinto::Content::Countryside
