/*
 * Keeps one view for each drawn property of the city map in step with the selected city's data. A
 * refresh looks up the property's layout, checks that it is unlocked, fetches or makes its view,
 * and then shows either an empty plot or the owned property with its structures and decorations.
 * The subscribed messages lead back into the same refresh, except a tap, which opens the purchase
 * popup. The views are cached by definition ID, while layouts, positions and placeholders come
 * from the positions registry.
 */
#include "game/features/city/view/CityPropertyPresenter.h"

#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/property/BuyPropertyPopupParam.h"
#include "game/features/property/IPropertyDataProvider.h"
#include "game/features/property/PropertyVO.h"
#include "game/features/property/view/PropertyViewFactory.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/world/layout/CityGroupPositionsRegistry.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

// Null means that the selected city does not own the property, and both the refresh and the tap
// handler rely on that. A city has to be selected before either of them runs.
PropertyPtr OwnedProperty(const PropertyDefinition& definition)
{
    const CityPtr city = DPL::CitiesDataProvider().SelectedCity();
    return Require(city, "The selected city").GetPropertyByDefinitionId(definition);
}

} // namespace

void CityPropertyPresenter::InitPresenter()
{
    // The first pass draws the state as it already is, since the messages below only tell of later
    // changes.
    RefreshProperties();
    messageHubService->Subscribe(this, &CityPropertyPresenter::OnTapPropertyMessage);
    messageHubService->Subscribe(this, &CityPropertyPresenter::OnPropertyBuildMessage);
    messageHubService->Subscribe(this, &CityPropertyPresenter::OnPropertyUpdatedMessage);
    messageHubService->Subscribe(this, &CityPropertyPresenter::OnPropertyUnlockedMessage);
}

void CityPropertyPresenter::RefreshProperties()
{
    for (const auto& placeholder : GetPropertyPlaceholders()) {
        // A placeholder can be an empty handle or carry no definition, and both kinds are skipped.
        if (const PropertyDefinition* definition = placeholder ? placeholder->PropertyDefinition() : nullptr)
            RefreshProperty(*definition);
    }
}

void CityPropertyPresenter::RefreshProperty(const PropertyDefinition& definition)
{
    const CityGroupViewConfiguration* layout = _cityGroupPositionsRegistry->GetPropertyViewConfig(definition);
    // Returning here means that a locked property gets no view at all, so there is nothing on the
    // map to tap until a later refresh finds it unlocked.
    if (!layout || !DPL::PropertyDataProvider().IsPropertyUnlocked(definition))
        return;

    const PropertyPtr property = OwnedProperty(definition);
    PropertyView& view = GetPropertyView(definition, property, *layout);
    // The view is made before this test because an unowned plot needs one too: it carries the plot
    // graphic and the collider.
    if (!property) {
        CreatePropertyGraphicForView(view, layout->cityGroupSize->emptyQuarterAsset);
        return;
    }
    // An update from the server replaces the whole value object.
    view.UpdatePropertyVO(property, definition);
    RefreshStructures(view, *layout);
    RefreshDecorations(view, CityGroupMode::City);
}

PropertyView& CityPropertyPresenter::GetPropertyView(const PropertyDefinition& definition, const PropertyPtr& property,
                                                     const CityGroupViewConfiguration& layout)
{
    // A cached view comes back unchanged, and the property and layout arguments count only on
    // creation. A caller with newer data must hand it to the view itself, as RefreshProperty does.
    if (PropertyView* cached = _propertyViews.ValueOr(definition.DefinitionId))
        return *cached;

    PropertyView& view = _propertyViewFactory->Create(definition, property, Object());
    view.Object().SetPosition(_cityGroupPositionsRegistry->GetPropertyPosition(definition));
    view.SetPropertyColliderDimensions(layout.cityGroupSize->CitySize);
    // Stored under the definition ID so that the next refresh finds this view and does not make a
    // second one on the same spot.
    _propertyViews.insert_or_assign(definition.DefinitionId, &view);
    return view;
}

void CityPropertyPresenter::CreatePropertyGraphicForView(PropertyView& view, const AssetReference& reference)
{
    // A layout may name no empty-plot asset. The view then stays without a graphic but keeps its
    // position and collider.
    if (!reference.IsSet())
        return;
    const auto onCreated = [&view](SceneObject& graphic) {
        // The property may have been bought while its empty plot was loading.
        if (view.PropertyVO())
            graphic.Destroy();
        else
            view.SetPropertyGraphic(graphic);
    };
    _propertyViewFactory->CreatePropertyGraphic(reference, {&view, onCreated});
}

Vector3 CityPropertyPresenter::GetBuildButtonOffset(const PropertyDefinition& property, BuildingSlotEnum slot) const
{
    const CityGroupViewConfiguration* layout = _cityGroupPositionsRegistry->GetPropertyViewConfig(property);
    const EntityEntry* entry = layout ? layout->GetEntityEntry(slot) : nullptr;
    // An entry whose entity is not a StructureEntity yields null here, so it gets the same zero
    // offset as a missing layout or slot. Otherwise an offset of (1, 2) becomes (1, 2, 0).
    const auto* structure = entry ? dynamic_cast<const StructureEntity*>(entry->Entity.get()) : nullptr;
    return structure ? Vector3(structure->BuildButtonOffset, 0) : Vector3(0);
}

const std::vector<Handle<PropertyPlaceholder>>& CityPropertyPresenter::GetPropertyPlaceholders() const
{
    return _cityGroupPositionsRegistry->PropertyPlaceholders();
}

// Adds the layout's local centre to the property's position: a property at (10, 0, 20) with a
// centre of (3, 0, 3) gives (13, 0, 23). Without a layout the result is the zero vector, which a
// caller cannot tell from a real position at the origin.
Vector3 CityPropertyPresenter::GetPropertyCenterPosition(const PropertyDefinition& property) const
{
    const CityGroupViewConfiguration* layout = _cityGroupPositionsRegistry->GetPropertyViewConfig(property);
    if (!layout)
        return Vector3(0);
    return _cityGroupPositionsRegistry->GetPropertyPosition(property) + layout->GetLocalCenter(CityGroupMode::City);
}

// The value object must have its definition set, as it is dereferenced without a check. A missing
// layout counts as having no slots.
bool CityPropertyPresenter::HasStructureSlot(const PropertyVO& property, BuildingSlotEnum slot) const
{
    const CityGroupViewConfiguration* layout =
        _cityGroupPositionsRegistry->GetPropertyViewConfig(*property.PropertyDefinition);
    return layout && layout->GetEntityEntry(slot);
}

Vector3 CityPropertyPresenter::GetStructureSlotPosition(const PropertyDefinition& property, BuildingSlotEnum slot,
                                                        CityGroupCell::Orientation orientation) const
{
    const CityGroupViewConfiguration* layout = _cityGroupPositionsRegistry->GetPropertyViewConfig(property);
    if (!layout)
        return Vector3(0);
    // The layout works in coordinates local to the property, so the property's own position is
    // added to place the slot on the map.
    return _cityGroupPositionsRegistry->GetPropertyPosition(property) +
           layout->GetEntityEntrySlotLocalPosition(CityGroupMode::City, slot, orientation);
}

std::span<const DecorationEntry> CityPropertyPresenter::GetDecorations(const PropertyDefinition& property) const
{
    const CityGroupViewConfiguration* layout = _cityGroupPositionsRegistry->GetPropertyViewConfig(property);
    if (!layout)
        return {};
    // The span points into the layout and copies nothing, so it must not be kept longer than the
    // layout lives.
    return layout->Decorations;
}

Vector3 CityPropertyPresenter::GetDecorationPosition(const DecorationEntry& entry,
                                                     const PropertyDefinition& property) const
{
    // There is no zero fallback here, unlike the other position queries. An entry comes from a
    // layout, so the layout must exist. The result stays local, without the property's position
    // added.
    return Require(_cityGroupPositionsRegistry->GetPropertyViewConfig(property), "The property's layout")
        .GetDecorationLocalPosition(CityGroupMode::City, entry);
}

void CityPropertyPresenter::OnTapPropertyMessage(const CityInteractionMessages::TapPropertyMessage& message)
{
    const PropertyDefinition* definition = message.PropertyView->PropertyDefinition();
    // A tap on an owned property, or on a view without a definition, does nothing.
    if (definition && !OwnedProperty(*definition))
        _uiService->OpenUi(UiViews::PropertyBuyPopup, UiLayers::PortraitPopups,
                           BuyPropertyPopupParam{.PropertyDefinition = definition});
}

void CityPropertyPresenter::OnPropertyBuildMessage(const PropertyMessages::PropertyBuildMessage& message)
{
    const PropertyVO& property = Require(message.PropertyVO, "The built property");
    // The view gets its value object before the refresh, so a plot graphic that finishes loading
    // from now on is discarded. If no view exists yet, the refresh below makes it.
    if (PropertyView* view = _propertyViews.ValueOr(property.DefinitionId()))
        view->UpdatePropertyVO(message.PropertyVO, *property.PropertyDefinition);
    // Goes over all placeholders and not just the built one, so a property whose unlock check now
    // passes appears as well.
    RefreshProperties();
}

void CityPropertyPresenter::OnPropertyUpdatedMessage(const PropertyMessages::PropertyUpdatedMessage& message)
{
    RefreshProperty(*Require(message.PropertyVO, "The updated property").PropertyDefinition);
}

void CityPropertyPresenter::OnPropertyUnlockedMessage(const PropertyMessages::PropertyUnlockedMessage& message)
{
    // Usually the first draw of this property, because earlier refreshes stopped at the unlock
    // check.
    RefreshProperty(Require(message.PropertyDefinition, "The unlocked property"));
}

} // namespace Zavrinto::Game
