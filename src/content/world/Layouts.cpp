/*
 * Turns the TownPlan into the layouts that the game loads: a grid of cells for each quarter size
 * and property, and on it the entities and decorations of each. A cell has two places, one on the
 * city map and one in the focused view, where a quarter's cells follow the QuarterStage.
 * RegisterLayouts builds everything at once and registers it with Assets; LayoutOf reads it back
 * from there, so it works only after that call.
 */
#include "content/world/Layouts.h"

#include "content/kit/MeshObjects.h"
#include "content/meshes/Scenery.h"
#include "content/world/QuarterBackgrounds.h"
#include "content/world/QuarterStage.h"
#include "content/world/TownPlan.h"
#include "engine/core/Exceptions.h"
#include "engine/render/MeshRenderer.h"
#include "game/assets/CityGroupViewSettingsCatalogue.h"
#include "game/design/BuildingSlotEnumExtensions.h"
#include "game/features/property/view/PropertyViewFactory.h"
#include "game/features/quarter/view/QuarterViewFactory.h"
#include "game/world/Layers.h"
#include "game/world/layout/CityGroupViewConfiguration.h"
#include <fmt/format.h>
#include <map>

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;
using TownPlan::CellSize;

namespace {

constexpr char GroundPlaneAddress[] = "World/BuildingGroundPlane";

using SizeConfigPtr = std::shared_ptr<const CityGroupSizeConfig>;

/// The cells for buildings come first, and those for decorations after them.
EntityCellId CellId(int index, int buildingCells)
{
    // With 4 building cells, indices 0 to 3 keep their number, index 4 becomes D1 and index 5 the
    // value after D1.
    const int decoration = static_cast<int>(EntityCellId::D1) + index - buildingCells;
    return static_cast<EntityCellId>(index < buildingCells ? index : decoration);
}

// In the city a cell takes up CellSize, in the focused view just the PlotSize on which its
// building stands.
CityGroupCell MakeCell(EntityCellId id, Vector2 cityCorner, Vector2 focusCorner)
{
    return {id, {cityCorner, 0}, Vector2(CellSize), {focusCorner, 0}, Vector2(PlotSize)};
}

AssetReference RegisterEmptyPlot(const std::string& address, const Drawing& drawing)
{
    // Address and drawing are captured by value, because the template may be built long after this
    // call has returned.
    const auto build = [address, drawing](SceneObject& root) {
        AddMesh(root, address, drawing, Faces::Seen).Object().SetName("Mesh");
    };
    Assets::Instance().RegisterTemplate(address, Template("EmptyPlot", build));
    return {address};
}

SizeConfigPtr QuarterGrid(QuarterSize size)
{
    const QuarterStage& stage = QuarterStage::Of(size);
    const Vector2Int cells = TownPlan::CellsOf(size);
    const Vector2 citySize = Vector2(cells) * CellSize;
    const std::string emptyPlot =
        QuarterViewFactory::GetTemplatePath(fmt::format("quarter_empty_{}x{}", cells.x, cells.y));

    // FocusSize is the stage's whole roaming area, not the space that the cells take up.
    CityGroupSizeConfig grid{.Size = size, .CitySize = citySize, .FocusSize = Vector2(QuarterStage::RoamingSize)};
    grid.emptyQuarterAsset = RegisterEmptyPlot(emptyPlot, [citySize](Pen pen) {
        Scenery::EmptyQuarter(pen.At(OnGround(citySize / 2.0f, Pen::Layer)), citySize);
    });

    const int buildingCells = static_cast<int>(stage.BuildingBlocks.size());
    const int cellCount = cells.x * cells.y;
    for (int index = 0; index < cellCount; ++index) {
        // Building cells take the stage's building blocks in order, the rest its park blocks. A
        // stage with too few park blocks for the grid makes at() throw.
        const Vector2 center = index < buildingCells
                                   ? stage.PlotCenter(stage.BuildingBlocks[index])
                                   : stage.BlockArea(stage.ParkBlocks.at(index - buildingCells)).Center();
        // Stage positions are measured from its middle, focus positions from a corner, hence the
        // shift by half the FocusSize. With a FocusSize of 100 and a PlotSize of 12, a plot in the
        // very middle would get its corner at 0 - 6 + 50 = 44.
        const Vector2 focusCorner = center - PlotSize / 2 + grid.FocusSize / 2.0f;
        grid.Cells.push_back(
            MakeCell(CellId(index, buildingCells), TownPlan::QuarterCellCorner(size, index), focusCorner));
    }
    return std::make_shared<CityGroupSizeConfig>(std::move(grid));
}

void DrawBeachForSale(Pen pen)
{
    // Only the back row of cells is on land.
    const Vector2 land(TownPlan::PropertyCells.x * CellSize, CellSize);
    // The second row reaches from 1 to 2 cells in z, so its middle lies at 1.5 cells.
    Scenery::EmptyProperty(pen.At(land.x / 2, 0, 1.5f * CellSize), land);
}

void DrawHomeForSale(Pen pen)
{
    const Vector2 land = Vector2(TownPlan::PropertyCells) * CellSize;
    Scenery::EmptyProperty(pen.At(OnGround(land / 2.0f)), land);
}

// A property looks the same in the city and in focus, so both corners and both sizes are equal.
// Cell ids are plain indices here, with no separate range for decorations.
SizeConfigPtr PropertyGrid(const TownPlan::Property& plan, const Drawing& forSale)
{
    constexpr Vector2Int Cells = TownPlan::PropertyCells;
    const Vector2 size = Vector2(Cells) * CellSize;
    CityGroupSizeConfig grid{.Size = QuarterSize::S2X3, .CitySize = size, .FocusSize = size};
    grid.emptyQuarterAsset = RegisterEmptyPlot(PropertyViewFactory::GetTemplatePath(plan.Id + "_empty"), forSale);
    for (int index = 0; index < Cells.x * Cells.y; ++index) {
        const Vector2 corner = TownPlan::CellCorner(Cells, index);
        grid.Cells.push_back(MakeCell(static_cast<EntityCellId>(index), corner, corner));
    }
    return std::make_shared<CityGroupSizeConfig>(std::move(grid));
}

// Decorations go into the cells that follow the first Entities.size() ones, so the entities must
// be added before this call and are taken to fill the first cells. More decorations than cells
// left makes at() throw.
void AddDecorations(CityGroupViewConfiguration& layout, const std::vector<Decoration>& decorations)
{
    std::size_t cell = layout.Entities.size();
    for (const Decoration decoration : decorations) {
        const AssetReference art = WorldArt::Of(decoration);
        layout.Decorations.push_back({.Cell = layout.cityGroupSize->Cells.at(cell++).Id, .Entity = {art, art}});
    }
}

// Slot numbers double as cell ids, which matches CellId as long as SlotCount does not exceed the
// size's building cells.
CityGroupViewConfiguration QuarterLayout(const TownPlan::Quarter& plan, SizeConfigPtr grid)
{
    CityGroupViewConfiguration layout{plan.Id, plan.Category, std::move(grid)};
    for (int index = 0; index < plan.SlotCount; ++index) {
        auto entity = std::make_shared<BuildingEntity>();
        entity->Slot = BuildingSlotEnumExtensions::FromInt(index);
        entity->ConstructionSite = WorldArt::ConstructionSite();
        entity->BuildingGroundPlane = {GroundPlaneAddress};
        layout.Entities.push_back({static_cast<EntityCellId>(index), entity, Vector3(0)});
    }
    AddDecorations(layout, plan.Decorations);
    return layout;
}

CityGroupViewConfiguration PropertyLayout(const TownPlan::Property& plan, const Drawing& forSale)
{
    // A preview is centred on about this share of its size above the ground.
    constexpr float PreviewCenter = 0.3f;
    CityGroupViewConfiguration layout{plan.Id, {}, PropertyGrid(plan, forSale)};
    for (const TownPlan::Property::Slot& slot : plan.Slots) {
        auto entity = std::make_shared<StructureEntity>();
        // The number of entities so far, so slots are numbered in plan order, whichever cell they
        // stand in.
        entity->Slot = BuildingSlotEnumExtensions::FromInt(static_cast<int>(layout.Entities.size()));
        entity->ConstructionSite = slot.OnWater ? WorldArt::WaterSite() : WorldArt::StructureSite();
        entity->OrthographicalSize = slot.PreviewSize;
        // Lowers the preview of a structure that needs a larger view than the default and never
        // raises a smaller one. If the default were 10, a size of 14 would give (10 - 14) * 0.3 =
        // -1.2, while a size of 8 would give 0.6, cut to 0.
        entity->PreviewPositionOffset = {
            0, std::min(0.0f, (TownPlan::Property::Slot().PreviewSize - slot.PreviewSize) * PreviewCenter), 0};
        layout.Entities.push_back({static_cast<EntityCellId>(slot.Cell), entity, OnGround(slot.Offset)});
    }
    AddDecorations(layout, plan.Decorations);
    return layout;
}

CityGroupViewsConfiguration AllLayouts()
{
    CityGroupViewsConfiguration all;
    std::map<QuarterSize, SizeConfigPtr> grids;
    for (const TownPlan::Quarter& quarter : TownPlan::Quarters()) {
        // Quarters of one size share a grid. This also registers the empty plot of that size once,
        // as its address depends on the size alone.
        SizeConfigPtr& grid = grids[quarter.Size];
        if (!grid)
            grid = QuarterGrid(quarter.Size);
        all.configurations.push_back(QuarterLayout(quarter, grid));
    }
    all.configurations.push_back(PropertyLayout(TownPlan::Home(), DrawHomeForSale));
    all.configurations.push_back(PropertyLayout(TownPlan::Beach(), DrawBeachForSale));
    return all;
}

void BuildGroundPlane(SceneObject& root)
{
    const auto paving = Assets::Instance().Load<Template>(WorldArt::GroundPlane().Address);
    Require(paving, "The ground plane's art").Instantiate(root);
    // Must follow Instantiate, so that the art's objects get the layer too.
    LayerUtils::SetLayerRecursively(&root, LayerEnum::QuarterGround);
}

} // namespace

void RegisterLayouts()
{
    Assets& assets = Assets::Instance();
    CityGroupViewSettingsCatalogue catalogue;
    // Has to be filled in before the catalogue is copied into the lambda below.
    catalogue.templateReferences = RegisterQuarterBackgrounds();
    assets.Register<CityGroupViewSettingsCatalogue>(CityGroupViewSettingsCatalogue::Address,
                                                    [catalogue] { return catalogue; });
    // AllLayouts runs here, not at the first load, so the empty plots are registered by the time
    // this function returns.
    assets.Register<CityGroupViewsConfiguration>(catalogue.CityGroupViewConfigurations.Address,
                                                 [layouts = AllLayouts()] { return layouts; });
    assets.RegisterTemplate(GroundPlaneAddress, Template("BuildingGroundPlane", BuildGroundPlane));
}

const CityGroupViewConfiguration& LayoutOf(std::string_view definitionId)
{
    // A fresh catalogue is enough to find the address, since RegisterLayouts leaves that field at
    // its default. The result refers into the loaded list, and callers keep its address.
    const auto layouts = Assets::Instance().Load<CityGroupViewsConfiguration>(
        CityGroupViewSettingsCatalogue().CityGroupViewConfigurations.Address);
    return Require(Require(layouts, "The list of layouts").GetViewConfiguration(definitionId), "A layout");
}

} // namespace Zavrinto::Content
