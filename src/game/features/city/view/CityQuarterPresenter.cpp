/*
 * Draws each quarter of the city map in the form its state calls for: an empty plot, construction
 * sites or finished buildings. A refresh needs a layout and the required earlier quarter, then
 * takes the view from a cache, draws into it and switches the terrain object to match. The view's
 * value object is the hinge between this drawing and the build sequence, since its absence on an
 * owned quarter means the sequence has yet to run. The remaining methods answer slot, centre and
 * decoration queries from the layout.
 */
#include "game/features/city/view/CityQuarterPresenter.h"

#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quarter/view/QuarterViewFactory.h"
#include "game/shell/DPL.h"
#include "game/world/layout/CityGroupPositionsRegistry.h"
#include "schema/quarter.pb.h"

namespace Zavrinto::Game {

using namespace Engine;

void CityQuarterPresenter::RefreshQuarter(const QuarterDefinition& definition)
{
    const CityGroupViewConfiguration* layout = GetQuarterViewConfiguration(definition);
    if (!layout || !DPL::QuarterDataProvider().IsRequiredQuarterBuilt(definition))
        return;

    const CityPtr city = DPL::CitiesDataProvider().SelectedCity();
    // Null when the selected city has not built this quarter, which selects the empty plot below.
    const QuarterPtr quarter = Require(city, "The selected city").GetQuarterByDefinitionId(definition);
    QuarterView& view = GetQuarterView(definition);
    if (quarter)
        DrawOwnedQuarter(view, quarter, *layout);
    else
        CreateQuarterGraphicForView(view, layout->cityGroupSize->emptyQuarterAsset);
    // Runs for built and unbuilt quarters alike, so the terrain follows ownership on each refresh
    // that gets this far.
    UpdateTerrain(quarter.get(), definition);
}

void CityQuarterPresenter::DrawOwnedQuarter(QuarterView& view, const QuarterPtr& quarter,
                                            const CityGroupViewConfiguration& layout)
{
    // A view without a value object is waiting for the build sequence, which gives it one and animates the change.
    if (view.QuarterVO())
        view.SetQuarterVO(quarter);

    // Both states show sites in place of buildings, so a prestige looks like a first construction
    // here.
    if (quarter->CurrentState == CONSTRUCTING || quarter->CurrentState == PRESTIGING)
        RefreshConstructionSites(view, layout);
    else if (quarter->CurrentState == COMPLETE)
        RefreshBuildings(view, layout);
    else
        return;
    RefreshDecorations(view, CityGroupMode::City);
}

// The ignored quarter keeps whatever it shows now, which lets a caller animate it while the others
// are redrawn. The default of null is meant for a pass over all of them.
void CityQuarterPresenter::RefreshQuarters(const QuarterDefinition* ignoreQuarter)
{
    for (const auto& placeholder : GetQuarterPlaceholders()) {
        const QuarterDefinition* definition = placeholder ? placeholder->QuarterDefinition() : nullptr;
        if (definition && !SameDefinition(definition, ignoreQuarter))
            RefreshQuarter(*definition);
    }
}

// Makes the view even for a quarter without a layout. In that case the collider keeps the
// dimensions it was created with.
QuarterView& CityQuarterPresenter::GetQuarterView(const QuarterDefinition& definition)
{
    if (QuarterView* cached = _quarterViews.ValueOr(definition.DefinitionId))
        return *cached;

    QuarterView& view =
        quarterViewFactory->Create(definition, DPL::QuarterDataProvider().GetQuarter(definition), Object());
    view.Object().SetPosition(_cityGroupPositionsRegistry->GetQuarterPosition(definition));
    if (const CityGroupViewConfiguration* layout = GetQuarterViewConfiguration(definition))
        view.SetQuarterColliderDimensions(layout->cityGroupSize->CitySize);
    _quarterViews.insert_or_assign(definition.DefinitionId, &view);
    return view;
}

void CityQuarterPresenter::CreateQuarterGraphicForView(QuarterView& view, const AssetReference& reference)
{
    if (!reference.IsSet())
        return;
    // The test reads the view and not the model. A quarter that is already built but whose view
    // still waits for the build sequence therefore accepts the plot graphic.
    const auto onCreated = [&view](SceneObject& graphic) {
        // The quarter may have been built while its empty plot was loading.
        if (view.QuarterVO())
            graphic.Destroy();
        else
            view.SetQuarterGraphic(graphic);
    };
    quarterViewFactory->CreateQuarterGraphic(reference, {&view, onCreated});
}

void CityQuarterPresenter::UpdateTerrain(const QuarterVO* quarter, const QuarterDefinition& definition)
{
    // A quarter need not have a terrain object. Where there is one, it is active just while the
    // quarter is unbuilt: a null quarter switches it on, an owned one off.
    if (SceneObject* terrain = _cityGroupPositionsRegistry->GetQuarterTerrainObject(definition))
        terrain->SetActive(quarter == nullptr);
}

const std::vector<Handle<QuarterPlaceholder>>& CityQuarterPresenter::GetQuarterPlaceholders() const
{
    return _cityGroupPositionsRegistry->QuarterPlaceholders();
}

bool CityQuarterPresenter::HasBuildingSlot(const QuarterVO& quarter, BuildingSlotEnum slot) const
{
    // The definition is dereferenced unchecked, so the value object must carry one.
    const CityGroupViewConfiguration* layout = GetQuarterViewConfiguration(*quarter.QuarterDefinition);
    return layout && layout->GetEntityEntry(slot);
}

Vector3 CityQuarterPresenter::GetBuildingSlotPosition(const QuarterDefinition& quarter, BuildingSlotEnum slot,
                                                      CityGroupCell::Orientation orientation) const
{
    const CityGroupViewConfiguration* layout = GetQuarterViewConfiguration(quarter);
    if (!layout)
        return Vector3(0);
    // Quarter position plus slot position: a quarter at (10, 0, 0) and a slot at (2, 0, 4) give
    // (12, 0, 4). A missing layout gives the zero vector instead.
    return _cityGroupPositionsRegistry->GetQuarterPosition(quarter) +
           layout->GetEntityEntrySlotLocalPosition(CityGroupMode::City, slot, orientation);
}

Vector3 CityQuarterPresenter::GetQuarterCenterPosition(const QuarterDefinition& quarter) const
{
    const CityGroupViewConfiguration* layout = GetQuarterViewConfiguration(quarter);
    if (!layout)
        return Vector3(0);
    return _cityGroupPositionsRegistry->GetQuarterPosition(quarter) + layout->GetLocalCenter(CityGroupMode::City);
}

bool CityQuarterPresenter::HasQuarterViewData(const QuarterDefinition& quarter) const
{
    return GetQuarterViewConfiguration(quarter) != nullptr;
}

// The layout queries of this class go through here. Null means the map has no layout for the
// quarter, and callers must check for it.
const CityGroupViewConfiguration*
CityQuarterPresenter::GetQuarterViewConfiguration(const QuarterDefinition& quarter) const
{
    return _cityGroupPositionsRegistry->GetQuarterViewConfig(quarter);
}

BuildingView* CityQuarterPresenter::GetBuildingView(const QuarterDefinition& quarter, BuildingSlotEnum slot) const
{
    // Only looks in the cache and never makes a view, unlike GetQuarterView. Null therefore means
    // either that the quarter was not drawn or that its view has no building in the slot.
    const QuarterView* view = _quarterViews.ValueOr(quarter.DefinitionId);
    return view ? view->GetBuildingView(slot) : nullptr;
}

std::span<const DecorationEntry> CityQuarterPresenter::GetDecorations(const QuarterDefinition& quarter) const
{
    const CityGroupViewConfiguration* layout = GetQuarterViewConfiguration(quarter);
    if (!layout)
        return {};
    // Borrowed from the layout, not copied.
    return layout->Decorations;
}

Vector3 CityQuarterPresenter::GetDecorationPosition(const DecorationEntry& entry,
                                                    const QuarterDefinition& quarter) const
{
    // The entry belongs to a layout, so a missing one is an error here and not a case for a
    // default.
    return Require(GetQuarterViewConfiguration(quarter), "The quarter's layout")
        .GetDecorationLocalPosition(CityGroupMode::City, entry);
}

} // namespace Zavrinto::Game
