/*
 * Builds the scenery seen around a focused quarter, as one template for each pair of size and
 * category. The QuarterStage says which blocks hold buildings, parks and neighbours; AddTown draws
 * these with their streets and traffic pieces, AddCountryside fills the ground around them, and
 * vegetation and birds come last. The work is done when a template is built; registering stores no
 * more than names and build functions.
 */
#include "content/world/QuarterBackgrounds.h"

#include "content/kit/MeshObjects.h"
#include "content/meshes/Scenery.h"
#include "content/meshes/WorldArt.h"
#include "content/world/Birds.h"
#include "content/world/Countryside.h"
#include "content/world/QuarterStage.h"
#include "content/world/Traffic.h"
#include "content/world/Vegetation.h"
#include "engine/render/MeshRenderer.h"
#include "schema/gamedesign-enums.pb.h"
#include <fmt/format.h>

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;
using namespace Scenery;

namespace {

// How many blocks of countryside lie around the stage, across and up the screen: enough for any camera move.
constexpr Vector2Int CountryReach{4, 8};
// Side of the square of grass centred on the stage, which shows wherever no land is laid.
constexpr float BackdropSize = 2000;

/// The trees that give each kind of quarter its character.
void StreetTree(Pen pen, QuarterCategoryEnumDTO category, int number)
{
    // Every third number gives the accent tree. DrawBuildingBlock passes three numbers in a row,
    // so each of its blocks in a business or entertainment quarter has exactly one.
    if (category == BUSINESS_QUARTER)
        return number % 3 == 0 ? RoundTree(pen, Palette::Lime) : PoplarTree(pen);
    if (category == ENTERTAINMENT_QUARTER)
        return number % 3 == 0 ? BlossomTree(pen) : PalmTree(pen);
    AnyTree(pen, number);
}

/// A plot that waits for its building, with a garden behind it.
void DrawBuildingBlock(Pen pen, const QuarterStage& stage, QuarterCategoryEnumDTO category, int number)
{
    // Half the block inside its street margins. The plot is pushed into the +x, -z corner, and
    // garden is how far the middle of the strip left beside it lies from the block's centre. With
    // an edge of 13 and a PlotSize of 16, the plot is centred at 5 and spans -3 to 13, and the
    // strip from -13 to -3 has its middle at -8.
    const float edge = stage.Pitch / 2 - Streets::BlockMargin;
    const float plot = edge - PlotSize / 2;
    const float garden = edge - (2 * edge - PlotSize) / 2;
    const Pen lawn = pen.At(0, Streets::LawnHeight);
    lawn.At(plot, Pen::Layer, -plot).Floor(PlotSize - 0.6f, PlotSize - 0.6f, Palette::Sand);

    StreetTree(lawn.At(-garden, 0, 4 - edge), category, number * 3);
    StreetTree(lawn.At(edge - 4, 0, garden), category, number * 3 + 1);
    StreetTree(lawn.At(-garden, 0, garden), category, number * 3 + 2);
    Bush(lawn.At(-garden, 0, 0));
    Flowers(lawn.At(1, 0, garden), number % 2 == 0 ? Palette::White : Palette::Pink);
    // Starts from pen and not from lawn, as KerbHeight is measured from the ground and LawnHeight
    // would be added to it.
    StreetLamp(pen.At(-edge - 1, KerbHeight, -edge - 1));
}

/// A path, for the layout's decoration to stand on.
void DrawParkBlock(Pen pen, const QuarterStage& stage, QuarterCategoryEnumDTO category, int number)
{
    constexpr float PathWidth = 3;
    const float edge = stage.Pitch / 2 - Streets::BlockMargin;
    const Pen path = pen.At(0, Streets::PlotHeight);
    path.Floor(2 * edge, PathWidth, Palette::Paving);
    path.Floor(PathWidth, 2 * edge, Palette::Paving);
    // Widens the crossing in the block's centre, which is where QuarterGrid places the cell of a
    // decoration.
    path.Disc(8.5f, Palette::Paving, 12);

    const float corner = edge - 3;
    StreetTree(pen.At(-corner, 0, -corner), category, number);
    StreetTree(pen.At(-corner, 0, corner), category, number + 1);
    StreetTree(pen.At(corner, 0, corner), category, number + 2);
    FlowerBed(pen.At(corner - 1, 0, -corner));
}

void DrawNeighbourBlock(Pen pen, const QuarterStage& stage, QuarterCategoryEnumDTO category, int number)
{
    // The middle of each quarter of the lawn, so that two houses, a tree and a stall or flower bed
    // get equal room.
    const float place = (stage.Pitch / 2 - Streets::BlockMargin) / 2;
    const Pen lawn = pen.At(0, Streets::LawnHeight);
    // Every third kind of house has two floors.
    const int step = category == BUSINESS_QUARTER ? 3 : 1;
    // In a business quarter the numbers are 1 and 4, then 7 and 10, all one more than a multiple
    // of 3, so each house is of the same kind in that cycle. Elsewhere they are 1 and 2, then 3
    // and 4, which mixes the kinds.
    SmallHouse(lawn.At(-place, 0, -place), 1 + number * 2 * step);
    SmallHouse(lawn.At(place, 0, place), 1 + (number * 2 + 1) * step);
    StreetTree(lawn.At(-place, 0, place).Scaled(1.2f), category, number);
    if (category == ENTERTAINMENT_QUARTER)
        MarketStall(lawn.At(place, 0, -place), number % 2 == 0 ? Palette::Purple : Palette::Teal);
    else
        FlowerBed(lawn.At(place, 0, -place), number % 2 == 0 ? Palette::Pink : Palette::Yellow);
}

void AddTown(SceneObject& root, const std::string& name, const QuarterStage& stage, QuarterCategoryEnumDTO category)
{
    // Runs on through all three lists, so no two blocks of a background get the same mesh name.
    // The prefix keeps backgrounds apart, since their blocks differ by stage and category.
    int number = 0;
    const auto addBlocks = [&](const std::vector<Vector2Int>& blocks, auto fill) {
        for (const Vector2Int& block : blocks) {
            const auto draw = [&](Pen origin) {
                const Pen pen = origin.At(OnGround(stage.BlockArea(block).Center()));
                Streets::DrawBlock(pen, Vector2(stage.Pitch));
                fill(pen, stage, category, number);
            };
            AddMesh(root, fmt::format("{}_block_{}", name, number), draw, Faces::Seen);
            ++number;
        }
    };
    addBlocks(stage.BuildingBlocks, DrawBuildingBlock);
    addBlocks(stage.ParkBlocks, DrawParkBlock);
    addBlocks(stage.NeighbourBlocks, DrawNeighbourBlock);
    AddFlatMesh(root, name + "_streets", [&](Pen pen) { Streets::Draw(pen, stage.StreetNetwork()); });
    Traffic::AddRoadPieces(root, stage.StreetNetwork());
}

void AddCountryside(SceneObject& root, const QuarterStage& stage)
{
    Countryside::AddBackdrop(root, Rect::FromMinMax(Vector2(-BackdropSize / 2), Vector2(BackdropSize / 2)),
                             Palette::Grass);
    const int reach = CountryReach.x + CountryReach.y;
    for (int x = -reach; x <= reach; ++x) {
        for (int z = -reach; z <= reach; ++z) {
            const Rect area = stage.BlockArea({x, z});
            // Distances are taken from the block's centre in units of Pitch. The view looks along
            // the diagonal, so x + y measures across the screen and y - x up it: a block at (6,
            // -2) gives 4 and -8 and is kept, one at (3, 3) gives 6 and is dropped.
            const Vector2 blocks = area.Center() / stage.Pitch;
            const bool inReach =
                std::abs(blocks.x + blocks.y) <= CountryReach.x && std::abs(blocks.y - blocks.x) <= CountryReach.y;
            if (inReach && !stage.IsInTown({x, z}))
                Countryside::AddLand(root, area, Countryside::LandAt({x, z}));
        }
    }
}

} // namespace

std::vector<CityEntityBackgroundTemplateReference> RegisterQuarterBackgrounds()
{
    std::vector<CityEntityBackgroundTemplateReference> backgrounds;
    for (const QuarterSize size : {QuarterSize::S1X2, QuarterSize::S2X2, QuarterSize::S2X3, QuarterSize::S3X3}) {
        for (const QuarterCategoryEnumDTO category : {COMMERCIAL_QUARTER, BUSINESS_QUARTER, ENTERTAINMENT_QUARTER}) {
            // Numbered by position, size first and then category, so S2X2 with BUSINESS_QUARTER is
            // background_4. Reordering either list changes the addresses.
            const std::string name = fmt::format("background_{}", backgrounds.size());
            // The stage is captured by reference and used when the template is built, so the
            // object that QuarterStage::Of returns must live at least as long as the template.
            const auto build = [name, category, &stage = QuarterStage::Of(size)](SceneObject& root) {
                AddTown(root.CreateChild("Town"), name, stage, category);
                AddCountryside(root.CreateChild("Countryside"), stage);
                Vegetation::AddTo(root, stage, category);
                Birds::AddTo(root, stage);
            };
            // Every prestige level falls back on the first one's.
            backgrounds.push_back({.Size = size, .Category = category, .Template = {"World/Backgrounds/" + name}});
            Assets::Instance().RegisterTemplate(backgrounds.back().Template.Address,
                                                Template("QuarterBackground", build));
        }
    }
    return backgrounds;
}

} // namespace Zavrinto::Content
