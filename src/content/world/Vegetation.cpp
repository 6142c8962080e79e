/*
 * Plants grass and flowers over a quarter's town. AddTo measures the rectangle around the stage's
 * blocks, paints a splat map over it and hands the map, a ground collider and a plant set to one
 * renderer. The painter works block by block: it tests the centre of each cell and asks a
 * predicate, given the offset from the block's centre, whether anything grows there. Plant sets
 * live in a Global and are built on first request for each category, so later quarters of that
 * category reuse them.
 */
#include "content/world/Vegetation.h"

#include "content/kit/MeshObjects.h"
#include "content/kit/Palette.h"
#include "content/meshes/WorldArt.h"
#include "content/world/QuarterStage.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "game/world/vegetation/MicroVegetationRenderer.h"
#include "game/world/vegetation/MicroVegetationSet.h"
#include "game/world/vegetation/MicroVegetationSplatMap.h"
#include "game/world/vegetation/MicroVegetationView.h"
#include "schema/gamedesign-enums.pb.h"

#include <cmath>
#include <map>

namespace Zavrinto::Content::Vegetation {

using namespace Engine;
using namespace Game;

namespace {

// Splat values: 1 for the lawns of gardens and houses, 2 for the meadows of parks.
constexpr std::uint8_t Lawn = 1;
constexpr std::uint8_t Meadow = 2;
constexpr float CellSize = 1;
// Larger than the widest view of a quarter, so that a screen holds few patches and each kind of plant costs few draws.
constexpr int PatchSize = 128;

/// A spike of three faces, which looks alike from every side.
void Spike(Pen pen, float radius, float height, Color color)
{
    pen.Cone(radius, height, color, 3);
}

void DrawTuft(Pen pen)
{
    Spike(pen.At(-0.15f, 0, 0).Rolled(12), 0.36f, 1.6f, Palette::Lime);
    Spike(pen.At(0.25f, 0, 0.1f).Turned(60).Rolled(-26), 0.3f, 1.2f, Palette::Leaf);
}

// Two blossoms of five sides; the second is lower, smaller and slightly darker, so that the pair
// does not look like one shape repeated.
void DrawFlowers(Pen pen, Color petals)
{
    pen.At(0.25f, 0.35f, 0.05f).Disc(0.42f, petals, 5);
    pen.At(-0.3f, 0.25f, -0.25f).Turned(40).Disc(0.36f, petals.Shaded(0.94f), 5);
}

// The name and the drawing are captured by value, because the template can be built long after
// this call has returned.
Template Plant(const std::string& name, Drawing drawing)
{
    return {name, [name, drawing = std::move(drawing)](SceneObject& root) { AddFlatMesh(root, name, drawing); }};
}

/// The plant kinds and the two presets of each kind of quarter, made once per run so that patches share their draws.
struct PlantSets {
    std::map<int, std::shared_ptr<const MicroVegetationSet>> ByCategory;
    Template Tuft = Plant("plant_grass_tuft", DrawTuft);

    // The map entry starts as null and is filled on the first request. The returned reference
    // stays valid when other categories are added, since a std::map does not move its elements.
    const std::shared_ptr<const MicroVegetationSet>& Of(QuarterCategoryEnumDTO category)
    {
        auto& set = ByCategory[category];
        if (!set)
            set = Build(category);
        return set;
    }

    std::shared_ptr<const MicroVegetationSet> Build(QuarterCategoryEnumDTO category) const
    {
        const auto [first, second] = category == BUSINESS_QUARTER        ? std::pair(Palette::Lilac, Palette::White)
                                     : category == ENTERTAINMENT_QUARTER ? std::pair(Palette::Pink, Palette::Lemon)
                                                                         : std::pair(Palette::White, Palette::Lemon);
        // The colour is part of the name, so plants with different petals do not share one.
        const auto flowers = [](Color petals) {
            return Plant("plant_flowers_" + petals.ToHexRgb(), [petals](Pen pen) { DrawFlowers(pen, petals); });
        };
        const MicroVegetationEntry grass{.Template = Tuft,
                                         .Weight = 6,
                                         .Scale = 1,
                                         .RandomFlip = 0.5f,
                                         .RandomScale = 0.3f,
                                         .RandomOffset = 0.45f,
                                         .RandomRotation = 1};
        // The order of the copies matters: the bloom takes over the grass's flip, offset and
        // rotation, and the other bloom is copied after the weight and scale spread have changed,
        // so the two differ in their template alone.
        MicroVegetationEntry bloom = grass;
        bloom.Template = flowers(first);
        bloom.Weight = 2;
        bloom.RandomScale = 0.2f;
        MicroVegetationEntry otherBloom = bloom;
        otherBloom.Template = flowers(second);

        auto set = std::make_shared<MicroVegetationSet>();
        set->Presets.push_back({.SpawnProbability = 0.5f, .Entries = {grass, bloom}});
        set->Presets.push_back({.SpawnProbability = 0.7f, .Entries = {grass, bloom, otherBloom}});
        // The preset holds its own copy of the grass, so the first preset keeps weight 6. Flowers
        // thus make up 2 of 8 in the first preset and 4 of 8 in the second.
        set->Presets[1].Entries[0].Weight = 4;
        return set;
    }
};

/// Paints cells over a rectangle of ground, one unit to a cell.
struct SplatPainter {
    Rect Area;
    std::shared_ptr<MicroVegetationSplatMap> Map = std::make_shared<MicroVegetationSplatMap>();

    // The size is rounded to whole cells: an area 100.4 wide gets 100 columns, and the remaining
    // strip has no cell.
    explicit SplatPainter(const Rect& area) : Area(area)
    {
        Map->Resize(static_cast<int>(std::round(area.Width / CellSize)),
                    static_cast<int>(std::round(area.Height / CellSize)));
    }

    /// The cells of `rect` whose centre `grows` approves, by their offset from the rectangle's centre.
    template <class Predicate>
    void Paint(const Rect& rect, std::uint8_t value, Predicate grows)
    {
        // Clamping keeps the loops inside the map. A rectangle wholly beyond it, or a map without
        // cells, leaves the first index above the last, and nothing is painted.
        const Vector2Int first = glm::max(Cell(rect.Min()), Vector2Int(0));
        const Vector2Int last = glm::min(Cell(rect.Max()), Vector2Int(Map->Width - 1, Map->Height - 1));
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vector2 centre = Area.Min() + (Vector2(x, y) + 0.5f) * CellSize;
                // The index range includes cells that the rectangle only touches, so the centre
                // decides. With the area starting at 0, a rectangle from x = 2.6 begins at cell 2,
                // whose centre 2.5 fails; cell 3 is the first to pass.
                if (rect.Contains(centre) && grows(centre - rect.Center()))
                    Map->Set(x, y, value);
            }
        }
    }

    // Floor, not a plain cast, which would round -0.5 up to cell 0. A point on the area's far edge
    // gives one cell too many, which Paint clamps away.
    Vector2Int Cell(Vector2 point) const { return Vector2Int(glm::floor((point - Area.Min()) / CellSize)); }
};

// Takes the margin off every side, so the centre stays where it was, and offsets measured from it
// fit the block as well as the inset.
Rect Inset(const Rect& rect, float margin)
{
    return {rect.X + margin, rect.Y + margin, rect.Width - 2 * margin, rect.Height - 2 * margin};
}

// Tests against a square, where leaving it on one axis is enough. With a half size of 5.5, (6, 0)
// is outside and (5, 5) is not; the edge itself counts as inside.
bool Outside(Vector2 offset, Vector2 centre, float halfSize)
{
    const Vector2 distance = glm::abs(offset - centre);
    return distance.x > halfSize || distance.y > halfSize;
}

// The optional lets the first block start the union; a default rectangle would pull its own
// position into it. Without blocks the result is that default rectangle.
Rect TownArea(const QuarterStage& stage)
{
    std::optional<Rect> town;
    for (const auto* blocks : {&stage.BuildingBlocks, &stage.ParkBlocks, &stage.NeighbourBlocks}) {
        for (const Vector2Int& block : *blocks) {
            const Rect area = stage.BlockArea(block);
            town = town ? Rect::FromMinMax(glm::min(town->Min(), area.Min()), glm::max(town->Max(), area.Max())) : area;
        }
    }
    return town.value_or(Rect{});
}

std::shared_ptr<MicroVegetationSplatMap> PaintTown(const QuarterStage& stage, const Rect& town)
{
    constexpr float PlotClearance = PlotSize / 2 + 1;
    constexpr float PathClearance = 2.5f;
    constexpr float SquareClearance = 9.5f;
    constexpr float HouseClearance = 5.5f;

    SplatPainter painter(town);
    for (const Vector2Int& block : stage.BuildingBlocks) {
        const Rect area = stage.BlockArea(block);
        // Paint passes offsets from the block's centre, so the plot's centre has to be expressed
        // the same way.
        const Vector2 plot = stage.PlotCenter(block) - area.Center();
        painter.Paint(Inset(area, Streets::BlockMargin), Lawn,
                      [&](Vector2 offset) { return Outside(offset, plot, PlotClearance); });
    }
    for (const Vector2Int& block : stage.ParkBlocks) {
        // Leaves a cross of paths 5 wide and a round square of radius 9.5 bare. The offset (3, 3)
        // is clear of the paths but only 4.2 from the centre, so it stays bare; (8, 8) is 11.3
        // away and becomes meadow.
        painter.Paint(Inset(stage.BlockArea(block), Streets::BlockMargin), Meadow, [](Vector2 offset) {
            return std::abs(offset.x) > PathClearance && std::abs(offset.y) > PathClearance &&
                   glm::length(offset) > SquareClearance;
        });
    }
    // Half of the way from a block's centre to its inset edge if blocks are one pitch wide. A
    // pitch of 60 and a margin of 6 would give 12, and so bare squares around (-12, -12) and (12,
    // 12).
    const float house = (stage.Pitch / 2 - Streets::BlockMargin) / 2;
    for (const Vector2Int& block : stage.NeighbourBlocks) {
        painter.Paint(Inset(stage.BlockArea(block), Streets::BlockMargin), Lawn, [&](Vector2 offset) {
            return Outside(offset, Vector2(-house), HouseClearance) && Outside(offset, Vector2(house), HouseClearance);
        });
    }
    return painter.Map;
}

} // namespace

void AddTo(SceneObject& root, const QuarterStage& stage, QuarterCategoryEnumDTO category)
{
    // The collider and the splat map must cover the same rectangle, so both take it from here.
    const Rect town = TownArea(stage);
    SceneObject& holder = root.CreateChild("MicroVegetation");
    SceneObject& ground = holder.CreateChild("VegetationGround");
    ground.SetLayer(Engine::Layers::IgnoreRaycast);
    // Its top is the lawns' height.
    auto& collider = ground.AddComponent<BoxCollider>(OnGround(town.Center(), Streets::LawnHeight - 0.5f),
                                                      Vector3(town.Width, 1, town.Height));

    auto& renderer = holder.AddComponent<MicroVegetationRenderer>();
    renderer.collider = &collider;
    renderer.splatMap = PaintTown(stage, town);
    renderer.vegetationSet = Global<PlantSets>().Of(category);
    // Closer on the smaller stages, whose widest view shows less ground.
    renderer.vegetationDistance = std::clamp(stage.WidestView / 34, 1.8f, 2.8f);
    renderer.patchSize = PatchSize;
    holder.AddComponent<MicroVegetationView>().renderer = &renderer;
}

} // namespace Zavrinto::Content::Vegetation
