/*
 * Fills a QuarterView slot by slot from the quarter's current prestige definition, asking the view
 * what it already holds before making anything. Buildings and placeholders are created directly
 * and then given a character status, while construction sites and decorations are requested from
 * factories and added to the view by a callback. The derived presenter supplies the positions and
 * the decorations. Since the steps take the quarter from the view, the view must hold the current
 * one before they run.
 */
#include "game/features/quarter/view/BaseQuarterPresenter.h"

#include "game/design/definitions/BuildingDefinition.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/building/view/BuildingViewFactory.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/shell/DPL.h"
#include "game/world/DecorationViewFactory.h"

namespace Zavrinto::Game {

using namespace Engine;
using Status = BuildingView::CharacterAnimationStatus;

// The order of the checks decides: outside quarter mode even an automated building hides its
// character, and inside it an automated one shows it working whatever the manager's state.
// Otherwise an unlocked manager stands idle, and a locked or null one is hidden.
Status BaseQuarterPresenter::GetBuildingCharacterAnimationStatus(const BuildingVO& building,
                                                                 const ManagerDefinition* manager)
{
    if (!DPL::CitiesDataProvider().IsInQuarterMode())
        return Status::Hidden;
    if (building.Production.Automated)
        return Status::Work;
    return manager && DPL::ManagerDataProvider().IsManagerUnlocked(*manager) ? Status::Idle : Status::Hidden;
}

const BuildingDefinition* BaseQuarterPresenter::GetBuildingDefinitionToShow(const QuarterVO& quarter,
                                                                            const BuildingVO* building,
                                                                            BuildingSlotEnum slot)
{
    if (building)
        return building->BuildingDefinition;
    // At prestige level 2 an empty slot asks for level 1. A missing definition, or a slot that
    // level didn't have, ends in null, on which CreateBuildingView makes nothing.
    const QuarterPrestigeDefinition* previous =
        DPL::QuarterDataProvider().GetPrestigeDefinition(*quarter.QuarterDefinition, quarter.PrestigeLevel - 1);
    const BuildingSlotDefinition* previousSlot = previous ? previous->GetBuildingSlotDefinition(slot) : nullptr;
    return previousSlot ? previousSlot->BuildingDefinition : nullptr;
}

// Without a building or a view there is nothing to set, so a placeholder's slot passes through
// unchanged. A slot without an automation requirement counts as having no manager, which leaves
// Work or Hidden as its possible statuses.
void BaseQuarterPresenter::RefreshCharacterAnimations(const QuarterVO& quarter, const BuildingVO* building,
                                                      BuildingView* buildingView, BuildingSlotEnum slot)
{
    if (!building || !buildingView)
        return;
    const BuildingSlotDefinition* slotDefinition = quarter.PrestigeDefinition().GetBuildingSlotDefinition(slot);
    const auto* automation = slotDefinition ? slotDefinition->AutomationRequirementDefinition : nullptr;
    buildingView->SetCharacterStatus(
        GetBuildingCharacterAnimationStatus(*building, automation ? automation->ManagerDefinition : nullptr));
}

void BaseQuarterPresenter::RefreshBuildings(QuarterView& view, const CityGroupViewConfiguration& viewConfiguration)
{
    const QuarterPtr quarter = view.QuarterVO();
    if (!quarter)
        return;

    for (const BuildingSlotDefinition* slotDefinition : quarter->PrestigeDefinition().BuildingSlotDefinitions) {
        const BuildingSlotEnum slot = slotDefinition->BuildingSlot;
        const BuildingPtr building = quarter->GetBuildingForSlot(slot);
        // The two cases exclude each other. At prestige level 0 there is no earlier level to take
        // a placeholder from, so an empty slot stays empty.
        const bool needsBuilding = building && !view.GetBuildingView(slot);
        const bool needsPlaceholder =
            !building && quarter->PrestigeLevel >= 1 && !view.GetPrestigePlaceholderBuildingViews(slot);
        if (needsBuilding || needsPlaceholder)
            CreateBuildingView(view, viewConfiguration, building.get(), slot);
        // Runs for existing views too, so a refresh also brings their characters up to date. The
        // view is looked up again because CreateBuildingView may have just added it.
        RefreshCharacterAnimations(*quarter, building.get(), view.GetBuildingView(slot), slot);
    }
}

void BaseQuarterPresenter::RefreshConstructionSites(QuarterView& view,
                                                    const CityGroupViewConfiguration& viewConfiguration)
{
    const QuarterPtr quarter = view.QuarterVO();
    if (!quarter)
        return;

    for (const BuildingSlotDefinition* slotDefinition : quarter->PrestigeDefinition().BuildingSlotDefinitions) {
        const BuildingSlotEnum slot = slotDefinition->BuildingSlot;
        const EntityEntry* entry = viewConfiguration.GetEntityEntry(slot);
        if (!entry || view.GetConstructionSite(slot))
            continue;
        // The site arrives later, so a second refresh can ask for the same slot before the first
        // one is in the view. Checking again on arrival keeps the first and destroys the extra.
        const auto onCreated = [&view, entity = entry->Entity](SceneObject& site) {
            if (view.GetConstructionSite(entity->Slot))
                site.Destroy();
            else
                view.AddConstructionSite(*entity, site);
        };
        const Vector3 position =
            GetBuildingSlotPosition(*quarter->QuarterDefinition, slot, CityGroupCell::Orientation::Center);
        _buildingViewFactory->CreateConstructionSite(*entry->Entity, view.Object(), position, {&view, onCreated});
    }
}

void BaseQuarterPresenter::RefreshDecorations(QuarterView& view, CityGroupMode mode)
{
    if (!view.QuarterVO())
        return;

    const QuarterDefinition& definition = *view.QuarterVO()->QuarterDefinition;
    for (const DecorationEntry& entry : GetDecorations(definition)) {
        if (view.GetDecoration(entry))
            continue;
        // The entry is held by reference until the decoration arrives, so the entries must outlive
        // the request; the position is worked out now and held by value.
        const auto onCreated = [&view, &entry, mode,
                                position = GetDecorationPosition(entry, definition)](SceneObject& decoration) {
            entry.Place(decoration, view.Object(), position, mode);
            view.AddDecoration(entry, decoration);
        };
        _decorationViewFactory->CreateDecoration(entry, mode, {&view, onCreated});
    }
}

void BaseQuarterPresenter::CreateBuildingView(QuarterView& view, const CityGroupViewConfiguration& viewConfiguration,
                                              const BuildingVO* building, BuildingSlotEnum slot)
{
    const QuarterVO& quarter = *view.QuarterVO();
    const BuildingDefinition* definition = GetBuildingDefinitionToShow(quarter, building, slot);
    if (!definition)
        return;

    const Vector3 position =
        GetBuildingSlotPosition(*quarter.QuarterDefinition, slot, CityGroupCell::Orientation::Center);
    BuildingView& buildingView =
        _buildingViewFactory->Create(*definition, view.Object(), position, building != nullptr);
    const EntityEntry* entry = CreateBuildingGroundPlane(view, viewConfiguration, position, slot);
    if (const CityGroupCell* cell = entry ? viewConfiguration.cityGroupSize->GetCell(entry->Cell) : nullptr)
        buildingView.SetBuildingColliderDimensions(cell->FocusViewSize);

    if (building)
        view.AddBuildingView(buildingView, slot);
    else
        view.AddPrestigePlaceholderBuilding(buildingView, slot);
    buildingView.PlayConstructionDropAnimation();
}

// Gives back the entry even when its entity is no BuildingEntity and no plane is made, so the
// caller can still size the collider. The height is set to 0: a centre of (4, 2, 6) puts the plane
// at (4, 0, 6).
const EntityEntry* BaseQuarterPresenter::CreateBuildingGroundPlane(QuarterView& view,
                                                                   const CityGroupViewConfiguration& viewConfiguration,
                                                                   Vector3 centerPosition, BuildingSlotEnum slot)
{
    const EntityEntry* entry = viewConfiguration.GetEntityEntry(slot);
    if (const auto* entity = entry ? dynamic_cast<const BuildingEntity*>(entry->Entity.get()) : nullptr)
        _buildingViewFactory->CreateBuildingGroundPlane(*entity, view.Object(),
                                                        {centerPosition.x, 0, centerPosition.z});
    return entry;
}

} // namespace Zavrinto::Game
