/*
 * Holds the tutorial until time has passed, the game has reached a state, a button is clicked or a
 * view opens or closes. The state steps poll a test that reads the current state afresh. The click
 * and view steps subscribe to an event that sets a flag, poll that flag and then unsubscribe.
 * Steps that watch an element share WatchedElement, which finds it again if it is destroyed.
 */
#include "game/ui/tutorial/steps/WaitSteps.h"

#include "engine/core/Exceptions.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/features/building/IBuildingDataProvider.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/production/IQuarterProductionDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/widgets/DefaultButton.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

/// Looks an element up until it is found, and again should it be destroyed.
class WatchedElement {
public:
    WatchedElement(const TutorialLookup& lookup, const TutorialLookupProperty& id) : _lookup(lookup), _id(id) {}

    SceneObject* Get()
    {
        // A found element is kept even when it turns inactive and a new lookup would miss it. That
        // is how WaitForElementVisibleStep can see an element go.
        if (!_element)
            _element = _lookup.GetSceneObject(_id);
        return _element;
    }

    // Get() must run first, as it fills the _element that the other half uses.
    DefaultButton* GetButton() { return Get() ? _element->GetComponentInParent<DefaultButton>() : nullptr; }

private:
    // Both are references, so the lookup and the id must outlive this object. The steps below make
    // it a local of Run and pass their own id member.
    const TutorialLookup& _lookup;
    const TutorialLookupProperty& _id;
    Handle<SceneObject> _element;
};

bool IsAutomatable(BuildingSlotEnum slot)
{
    const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
    const BuildingSlotDefinition* definition =
        quarter ? quarter->PrestigeDefinition().GetBuildingSlotDefinition(slot) : nullptr;
    // With no selected quarter or no definition for the slot the answer is false, so the step
    // keeps waiting.
    return definition && DPL::QuarterProductionDataProvider().IsAutomationRequirementFulfilled(
                             *quarter, definition->AutomationRequirementDefinition);
}

bool IsMilestoneReachable(BuildingSlotEnum slot)
{
    const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
    const BuildingPtr building = quarter ? quarter->GetBuildingForSlot(slot) : nullptr;
    // A slot without a building gives false, so the wait also covers the time until one is there.
    return building && DPL::BuildingDataProvider().CanReachMilestone(*quarter, *building);
}

} // namespace

Routine WaitForSecondsStep::Run()
{
    co_yield WaitForSeconds{seconds};
}

Routine WaitForBuildingAutomatableStep::Run()
{
    co_yield WaitUntil{[this] { return IsAutomatable(buildingSlot); }};
    co_yield NextFrame{};
}

Routine WaitForBuildingMilestoneReachableStep::Run()
{
    co_yield WaitUntil{[this] { return IsMilestoneReachable(buildingSlot); }};
    co_yield NextFrame{};
}

Routine WaitForButtonClickStep::Run()
{
    WatchedElement element(Lookup(), buttonId);
    Handle<DefaultButton> button;
    while (!_clicked) {
        // A living button is subscribed to just once. If it is destroyed, its handle turns empty
        // and the next button found gets the handler.
        if (!button && element.GetButton()) {
            button = element.GetButton();
            button->OnClick.Add(this, &WaitForButtonClickStep::OnClicked);
        }
        co_yield NextFrame{};
    }
    // The click may itself have led to the button's destruction, so the handle is tested again.
    if (button)
        button->OnClick.Remove(this, &WaitForButtonClickStep::OnClicked);
}

Routine WaitForButtonStateStep::Run()
{
    WatchedElement element(Lookup(), buttonId);
    co_yield WaitUntil{[&] {
        const DefaultButton* button = element.GetButton();
        // The active flag comes from the element, the other from the button, which may sit on a
        // parent. An inactive element never passes, even if shouldBeActive is false.
        return button && element.Get()->IsActiveSelf() && button->Interactable() == shouldBeActive;
    }};
}

Routine WaitForElementVisibleStep::Run()
{
    WatchedElement element(Lookup(), elementId);
    co_yield WaitUntil{[&] { return element.Get() && element.Get()->IsActiveSelf() == shouldBeVisible; }};
}

Routine WaitForUiPanelOpenCloseStep::Run()
{
    Core::UiEvent& event = action == ActionType::Open ? _uiService->UiOpened : _uiService->UiClosed;
    event.Add(this, [this](const Core::IUiDefinition& view, const auto&) {
        const auto* withAsset = dynamic_cast<const AssetReferenceUiDefinition*>(&view);
        // Views of another definition type give null and are ignored. The |= keeps an earlier
        // match when a different view follows before the flag is polled.
        _trigger |= withAsset && withAsset->AssetReference() == uiTemplate;
    });
    co_yield WaitUntil{[this] { return _trigger; }};
    // The lambda holds this, so it must not stay subscribed once the step is over.
    event.RemoveAll(this);
}

} // namespace Zavrinto::Game
