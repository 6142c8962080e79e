/*
 * Builds the whole map's scene: coast and sea along the low-z side, countryside on the free
 * blocks, the village, then a street block and a placeholder for each quarter. One list of streets
 * is handed from AddVillage through each AddStreetBlock in turn, and a street that one of them has
 * built is left out by the later ones, so the order of steps in Build matters. Placeholders take
 * their configuration from LayoutOf, so the layouts must be registered before Build runs.
 */
#include "content/world/CityMap.h"

#include "content/kit/MeshObjects.h"
#include "content/meshes/Scenery.h"
#include "content/world/Countryside.h"
#include "content/world/Layouts.h"
#include "content/world/Streets.h"
#include "content/world/TownPlan.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/layout/CityGroupPositionsRegistry.h"
#include <algorithm>
#include <fmt/format.h>

namespace Zavrinto::Content::CityMap {

using namespace Engine;
using namespace Game;
using namespace Scenery;
using namespace TownPlan;

namespace {

/// Blocks of countryside around the town: as far as the widest view reaches.
constexpr int CountryBlocks = 4;
constexpr float BackdropReach = 1500;
/// The z of the middle of the shore.
constexpr float ShoreLine = -28;
// Also the side of a square of sea, and the unit in which the coast and the village road run on
// past the map's edge.
constexpr float CoastPieceLength = 176;
constexpr Vector2Int VillageBlock{4, 0};

// The block one past the last lends its Min as the far corner. In z the map starts at block 0,
// since the coast takes up that side.
Rect MapArea()
{
    return Rect::FromMinMax(BlockArea({-CountryBlocks, 0}).Min(), BlockArea(BlockCount + CountryBlocks).Min());
}

void DrawCoastPiece(Pen origin)
{
    // Depth of the grass between z = 0 and the landward edge of the shore, whose middle lies at
    // ShoreLine.
    constexpr float Verge = -ShoreLine - ShoreWidth / 2;
    const Pen pen = origin.At(0, Streets::CountryHeight);
    pen.At(0, 0, -Verge / 2).Floor(CoastPieceLength, Verge, Palette::Grass);
    Shore(pen.At(0, 0, ShoreLine), CoastPieceLength);
}

// Palms run from x = 0 and stop short of the beach property. The term number * 7 % 5 goes 0, 2, 4,
// 1, 3, which puts them at z -10, -12, -14, -11 and -13: an uneven row that is still the same in
// every run.
void DrawPromenade(Pen pen)
{
    constexpr float Spacing = 19;
    constexpr std::array Colors{Palette::Red, Palette::Yellow, Palette::Teal};
    const float end = Beach().Origin.x - Streets::BlockMargin;
    for (int number = 0; float(number) * Spacing < end; ++number) {
        const Pen spot = pen.At(float(number) * Spacing, Streets::CountryHeight);
        PalmTree(spot.At(0, 0, -10 - float(number * 7 % 5)).Turned(float(number) * 77).Scaled(1.25f));
        if (number % 3 != 1)
            continue;
        // Numbers 1, 4, 7 and 10 get here; divided by 3 they give 0, 1, 2 and 3, so the colours go
        // red, yellow, teal and red again.
        Parasol(spot.At(6, 0, ShoreLine + 5).Scaled(1.3f), Colors[number / 3 % Colors.size()]);
        DeckChair(spot.At(9.5f, 0, ShoreLine + 4.5f).Scaled(1.2f));
    }
}

/// Sand for the beach property's cells on land, and a lighthouse beyond it.
void DrawPrivateBeach(Pen pen)
{
    const float width = PropertyCells.x * CellSize;
    const Pen sand = pen.At(Beach().Origin.x + width / 2, Streets::LawnHeight);
    const float half = width / 2;
    // The sand widens towards the water, from 4 less than the property's width at the back to 18
    // more than it at the shore.
    sand.Polygon({{-half - 9, 0, ShoreLine + 4},
                  {-half - 2, 0, -7},
                  {-half + 2, 0, -5},
                  {half - 2, 0, -5},
                  {half + 2, 0, -7},
                  {half + 9, 0, ShoreLine + 4}},
                 Palette::Sand);
    Lighthouse(sand.At(half + 20, 0, -15).Scaled(1.3f));
    Rocks(sand.At(half + 26, 0, -23).Scaled(1.6f));
}

void AddBoat(SceneObject& parent, Vector2 place, Color sail)
{
    SceneObject& mooring = parent.CreateChild("Boat");
    mooring.SetLocalPosition(OnGround(place, Streets::CountryHeight));
    // The colour is part of the mesh's name because meshes are shared by name; without it the
    // boats could not differ in their sails.
    MeshRenderer& boat =
        AddMesh(mooring, "sailboat_" + sail.ToHexRgb(), [sail](Pen pen) { Sailboat(pen.Scaled(1.3f), sail); });
    boat.shadowCastingMode = ShadowCastingMode::Off;
    // The player turns the mesh's object inside the mooring, so the mooring's own position stays
    // untouched. The first and last keys are equal, which lets the loop repeat without a jump.
    mooring.AddComponent<AnimationPlayer>(
        AnimationClip("Rock")
            .Track(Animated::LocalAngles(boat.Object()), {{0, {-3, 0, 2}}, {2, {3, 0, -2}}, {4, {-3, 0, 2}}})
            .Loop());
}

void AddCoast(SceneObject& root)
{
    const Rect map = MapArea();
    const float seaEdge = ShoreLine - ShoreWidth / 2;
    // The grass and water backdrops meet exactly at ShoreLine, so a change to that constant moves
    // both, along with the shore pieces.
    Countryside::AddBackdrop(root, Rect::FromMinMax({-BackdropReach, ShoreLine}, Vector2(BackdropReach)),
                             Palette::Grass);
    Countryside::AddBackdrop(root, Rect::FromMinMax(Vector2(-BackdropReach), {BackdropReach, ShoreLine}),
                             Palette::Water);

    const auto drawSea = [](Pen pen) { Sea(pen.At(0, Streets::CountryHeight), Vector2(CoastPieceLength)); };
    // Pieces are centred on their x, so the row starts one length before the map and continues
    // beyond its far edge. The two rows of sea have their middles 88 and 264 out from seaEdge;
    // being 176 deep, they join the shore and each other without a gap.
    for (float x = map.X - CoastPieceLength; x < map.Max().x + 2 * CoastPieceLength; x += CoastPieceLength) {
        AddFlatMesh(root, "coast", DrawCoastPiece).Object().SetLocalPosition({x, 0, 0});
        for (const float distance : {0.5f, 1.5f})
            AddFlatMesh(root, "sea", drawSea).Object().SetLocalPosition({x, 0, seaEdge - distance * CoastPieceLength});
    }
    AddMesh(root, "promenade", DrawPromenade, Faces::Seen);
    AddMesh(root, "private_beach", DrawPrivateBeach, Faces::Seen);
    AddBoat(root, {120, -70}, Palette::Red);
    AddBoat(root, {262, -62}, Palette::Yellow);
    AddBoat(root, {330, -105}, Palette::Teal);
}

void AddCountryside(SceneObject& root)
{
    for (int x = -CountryBlocks; x < BlockCount.x + CountryBlocks; ++x) {
        for (int z = 0; z < BlockCount.y + CountryBlocks; ++z) {
            const Vector2Int block(x, z);
            // A quarter's block is skipped because AddStreetBlock lays its own land there, which
            // can be hidden. Land added here would stay and cover the quarter's streets.
            if (block != HomeBlock && block != VillageBlock &&
                std::ranges::count(Quarters(), block, &Quarter::Block) == 0)
                Countryside::AddLand(root, BlockArea(block), Countryside::LandAt(block));
        }
    }
}

void DrawEmptyBlock(Pen pen, Vector2Int block)
{
    const Rect area = BlockArea(block);
    Streets::DrawBlock(pen.At(OnGround(area.Center())), area.Size());
}

/// The few houses that were there before the player came.
void DrawVillage(Pen pen)
{
    DrawEmptyBlock(pen, VillageBlock);
    const Pen green = pen.At(OnGround(BlockArea(VillageBlock).Center(), Streets::LawnHeight));
    // The count runs on from the houses (0 to 4) to the trees (5 to 7), so the variants follow
    // from the order of both lists.
    int number = 0;
    for (const Vector2& place : {Vector2(-13, -13), Vector2(0, -13), Vector2(13, -13), Vector2(13, 1), Vector2(13, 14)})
        SmallHouse(green.At(OnGround(place)), number++);
    for (const Vector2& place : {Vector2(-15, 2), Vector2(-14, 14), Vector2(-2, 15)})
        AnyTree(green.At(OnGround(place)).Scaled(1.2f), number++);
    Pond(green.At(-3, 0, 3));
}

// The streets that AddAround returns are not needed here, as the whole network so far is drawn in
// one mesh. This has to come before the quarters: a street first claimed by a quarter would stay
// hidden until that quarter is revealed.
void AddVillage(SceneObject& root, std::vector<Street>& network)
{
    Streets::AddAround(BlockArea(VillageBlock), network);
    Streets::AddAround(BlockArea(HomeBlock), network);
    const Vector2 edgeOfTown = BlockArea(HomeBlock + 1).Min();
    // A road out of town along the home block's far edge, ending beyond the last coast piece's
    // start. It must join the network before the mesh is drawn.
    network.push_back({edgeOfTown, {MapArea().Max().x + 2 * CoastPieceLength, edgeOfTown.y}});

    const auto draw = [&](Pen pen) {
        Streets::Draw(pen, network);
        DrawVillage(pen);
        DrawEmptyBlock(pen, HomeBlock);
    };
    AddMesh(root, "village", draw, Faces::Seen);
}

/// The paving is part of the block, so that the map needs no draw call for each building's ground plane.
void DrawQuarterBlock(Pen pen, const Quarter& quarter)
{
    DrawEmptyBlock(pen, quarter.Block);
    const Rect area = BlockArea(quarter.Block);
    // Paves one plot per building slot; cells past SlotCount, which the layout uses for
    // decorations, stay unpaved.
    for (int slot = 0; slot < quarter.SlotCount; ++slot) {
        const Vector2 center = BlockOrigin(quarter.Block) + QuarterCellCorner(quarter.Size, slot) + CellSize / 2;
        pen.At(OnGround(center, Streets::PlotHeight)).Floor(PlotSize, PlotSize, Palette::Paving);
    }
    // Puts the lamps half a pavement's width outside the inner edge of the block's margin, at two
    // opposite corners.
    constexpr float LampInset = Streets::BlockMargin - Streets::PavementWidth / 2;
    StreetLamp(pen.At(OnGround(area.Min() + LampInset, KerbHeight)));
    StreetLamp(pen.At(OnGround(area.Max() - LampInset, KerbHeight)));
}

// Lawn under all the cells of the quarter. The parent is the block's hidden piece, so the lawn
// appears together with the streets.
SceneObject& AddTerrain(SceneObject& parent, const Quarter& quarter)
{
    const Vector2 size = Vector2(CellsOf(quarter.Size)) * CellSize;
    const auto draw = [&](Pen pen) {
        pen.At(OnGround(BlockOrigin(quarter.Block) + size / 2.0f)).Floor(size.x, size.y, Palette::Lawn);
    };
    return AddFlatMesh(parent, quarter.Id + "_terrain", draw).Object();
}

/// Woods stand there until the quarter comes within reach; then it gets the streets that earlier ones have not built.
StreetBlock AddStreetBlock(SceneObject& root, const Quarter& quarter, std::vector<Street>& network)
{
    StreetBlock block{.CityGroup = &LayoutOf(quarter.Id)};
    block.ShowWhenVisibleRoot = &root.CreateChild("ShowWhenVisible");
    block.HideWhenVisibleRoot = &root.CreateChild("HideWhenVisible");

    // Holds just the streets that were not yet in the network. A shared street belongs to the
    // earlier quarter's mesh, so revealing a later quarter first would leave a gap along their
    // common edge.
    const std::vector<Street> streets = Streets::AddAround(BlockArea(quarter.Block), network);
    SceneObject& piece = block.ShowWhenVisibleRoot->CreateChild("Block");
    const auto draw = [&](Pen pen) {
        Streets::Draw(pen, streets);
        DrawQuarterBlock(pen, quarter);
    };
    AddMesh(piece, quarter.Id + "_block", draw, Faces::Seen);
    piece.AddComponent<StreetView>().root = &piece;
    // Starts hidden, while the land in HideWhenVisible starts shown.
    piece.SetActive(false);

    block.ShowWhenVisible = {&piece};
    block.HideWhenVisible = {&Countryside::AddLand(*block.HideWhenVisibleRoot, BlockArea(quarter.Block),
                                                   Countryside::LandAt(quarter.Block))};
    return block;
}

template <class Placeholder>
Placeholder& AddPlaceholder(SceneObject& parent, const std::string& definitionId, Vector2 origin)
{
    auto& placeholder = parent.CreateChild(definitionId).AddComponent<Placeholder>();
    placeholder.Object().SetLocalPosition(OnGround(origin));
    // Keeps the address of the layout, not a copy, so the loaded list of layouts has to outlive
    // the placeholder.
    placeholder.viewConfiguration = &LayoutOf(definitionId);
    return placeholder;
}

} // namespace

void Build(SceneObject& root)
{
    std::vector<Street> network;
    AddCoast(root.CreateChild("Coast"));
    AddCountryside(root.CreateChild("Countryside"));
    AddVillage(root, network);

    SceneObject& placeholders = root.CreateChild("Placeholders");
    auto& registry = placeholders.AddComponent<CityGroupPositionsRegistry>();
    auto& streets = root.CreateChild("StreetBlocks").AddComponent<QuarterStreetBlockView>();
    registry.streetBlockView = &streets;

    for (const Quarter& quarter : Quarters()) {
        // The reference is used within this pass alone, since a later emplace_back may move the
        // elements. AddTerrain relies on ShowWhenVisible holding at least the piece made by
        // AddStreetBlock.
        const StreetBlock& block = streets.streetBlocks.emplace_back(
            AddStreetBlock(streets.Object().CreateChild(quarter.Id), quarter, network));
        auto& placeholder = AddPlaceholder<QuarterPlaceholder>(placeholders, quarter.Id, BlockOrigin(quarter.Block));
        placeholder.terrainObject = &AddTerrain(*block.ShowWhenVisible.front(), quarter);
        registry.quarterPlaceholders.emplace_back(&placeholder);
    }
    // No earlier quarter unlocks the first.
    streets.streetBlocks.front().Reveal();

    // Home and beach have no street block to reveal, so they get a placeholder and nothing else
    // here.
    for (const Property* property : {&Home(), &Beach()})
        registry.propertyPlaceholders.emplace_back(
            &AddPlaceholder<PropertyPlaceholder>(placeholders, property->Id, property->Origin));
}

// Reaches down in z to the beach property's origin, so that it can be brought into view, and stops
// at the far corner of the town's last block, short of the countryside.
Rect RoamingArea()
{
    return Rect::FromMinMax({0, Beach().Origin.y}, BlockArea(BlockCount).Min());
}

} // namespace Zavrinto::Content::CityMap
