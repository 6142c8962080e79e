/*
 * Fills a popup that shows what a building slot needs for automation and offers the button for the
 * next step. OnSetInitialData checks the data, stores the quarter, slot and requirement, and draws
 * both requirements; later messages redraw only the part that they concern. Each of the two
 * requirement updates stores its result in a flag and then calls UpdateUI, which picks the buttons
 * from both flags and from whether _manager is set.
 */
#include "game/features/managers/view/ManagerAutomatePopupPresenter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/ManagerVO.h"
#include "game/features/managers/view/ManagerProfileView.h"
#include "game/features/production/AutomateProductionAction.h"
#include "game/features/production/IQuarterProductionDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quests/QuestlinePanelMessages.h"
#include "game/integration/localization/Loca.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/shell/DPL.h"
#include "game/ui/icons/IconFactory.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/widgets/DefaultButton.h"
#include "game/ui/widgets/RequirementView.h"
#include "zavcore/logger/CoreLogger.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

void ManagerAutomatePopupPresenter::OnLoaded()
{
    automateButton->OnClick.Add(this, &ManagerAutomatePopupPresenter::OnAutomateButtonClicked);
    upgradeButton->OnClick.Add(this, &ManagerAutomatePopupPresenter::OnUpgradeButtonClicked);
    solveQuestsButton->OnClick.Add(this, &ManagerAutomatePopupPresenter::OnSolveQuestsButtonClicked);
}

void ManagerAutomatePopupPresenter::OnSetInitialData()
{
    // On this path none of the fields below are assigned, which is why OnOpened and the message
    // handlers check for null before they use them.
    if (!HasUiData() || !UiData().QuarterVO || !UiData().BuildingSlotDefinition) {
        Core::CoreLogger::Error(LoggerGame::Game_Error,
                                "Tried to show a automate popup without a quarter or building slot definition.");
        Close();
        return;
    }

    const auto& requirement = Engine::Require(UiData().BuildingSlotDefinition->AutomationRequirementDefinition,
                                              "The slot's automation requirement");
    const ManagerDefinition& manager = Engine::Require(requirement.ManagerDefinition, "The slot's manager");
    _quarter = UiData().QuarterVO;
    _buildingSlotDefinition = UiData().BuildingSlotDefinition;
    _requirement = &requirement;
    // Null while the player doesn't own the manager. UpdateUI reads ownership from this pointer,
    // so it is set before the first update below.
    _manager = DPL::ManagerDataProvider().GetManager(manager);

    profileView->SetData(manager);
    managerIcon->SetSprite(_iconFactory->GetManagerCard(manager));
    // UpdateUI runs in both calls. The first run still sees the earlier _hasEnoughResources; the
    // second comes after the cost check and settles the buttons.
    UpdateManagerLevelRequirementUI();
    UpdateAutomationCostRequirementUI();
}

void ManagerAutomatePopupPresenter::OnOpened()
{
    UiPresenterKestro::OnOpened();
    Subscribe(this, &ManagerAutomatePopupPresenter::OnIdleResourceUpdated);
    Subscribe(this, &ManagerAutomatePopupPresenter::OnManagerUpdated);
    Subscribe(this, &ManagerAutomatePopupPresenter::OnManagerUpgraded);
    // Cash may have come in while the dialog popped up.
    if (_requirement)
        UpdateAutomationCostRequirementUI();
}

void ManagerAutomatePopupPresenter::OnIdleResourceUpdated(const IdleMessages::ResourceUpdatedMessage& message)
{
    // Quarters are compared by definition id, so another object for the same quarter matches too.
    // A message without a quarter is ignored.
    if (_quarter && message.Quarter && message.Quarter->DefinitionId() == _quarter->DefinitionId())
        UpdateAutomationCostRequirementUI();
}

void ManagerAutomatePopupPresenter::OnManagerUpdated(const ManagerMessages::ManagerUpdatedMessage& message)
{
    // Definitions are compared by address. The requirement's manager went through Require before
    // _requirement was stored, so a match also means that message.Definition can be dereferenced.
    if (!_requirement || message.Definition != _requirement->ManagerDefinition)
        return;
    // Fetched again because the player may have gained the manager since the popup was filled, and
    // a null _manager would keep the quests button on show.
    _manager = DPL::ManagerDataProvider().GetManager(*message.Definition);
    UpdateManagerLevelRequirementUI();
}

void ManagerAutomatePopupPresenter::OnAutomateButtonClicked()
{
    // Paying would otherwise show the cost as unaffordable while the dialog fades.
    messageHubService->UnsubscribeAll(this);
    _actionLocator->AutomateProductionAction->Execute({_quarter, _buildingSlotDefinition});
    Close();
}

void ManagerAutomatePopupPresenter::OnUpgradeButtonClicked()
{
    // The button is active only while _manager is set, so the upgrade popup is given an owned
    // manager.
    _uiService->OpenUi(UiViews::ManagerUpgradePopup, UiLayers::PortraitPopups, _manager);
}

void ManagerAutomatePopupPresenter::OnSolveQuestsButtonClicked()
{
    Close();
    messageHubService->Publish(QuestlinePanelMessages::HighlightQuestlinePanelMessage{});
}

void ManagerAutomatePopupPresenter::UpdateManagerLevelRequirementUI()
{
    // Kept in a field because UpdateUI also runs after a cost update, when the level isn't checked
    // again.
    _hasManagerLevelReached = DPL::QuarterProductionDataProvider().HasManagerWithLevelToAutomate(*_requirement);
    managerLevelRequirementView->SetText(
        Loca::GetText(LocaKeys::Base::ManagerAutomatePopup::RequiredLevel, _requirement->Level));
    managerLevelRequirementView->SetIsRequirementMet(_hasManagerLevelReached);
    UpdateUI();
}

void ManagerAutomatePopupPresenter::UpdateAutomationCostRequirementUI()
{
    // Needs both _quarter and _requirement. OnSetInitialData stores them together, so a caller
    // that has tested one of them has covered the other.
    _hasEnoughResources = DPL::QuarterProductionDataProvider().HasEnoughCurrencyToAutomate(*_quarter, *_requirement);
    costRequirementView->SetText(_requirement->Cost.ToString());
    costRequirementView->SetIsRequirementMet(_hasEnoughResources);
    UpdateUI();
}

// Without the manager, the quests button and its text show and the requirements hide. With the
// manager but too low a level, the upgrade button shows. Once the level is reached, the automate
// button takes its place; it stays visible when the cost can't be paid, but isn't interactable.
void ManagerAutomatePopupPresenter::UpdateUI()
{
    const bool isOwned = _manager != nullptr;
    automateButton->SetInteractable(_hasEnoughResources, true);
    automateButton->Object().SetActive(_hasManagerLevelReached);
    upgradeButton->Object().SetActive(isOwned && !_hasManagerLevelReached);
    solveQuestsButton->Object().SetActive(!isOwned);
    solveQuestsText->SetActive(!isOwned);
    requirementViews->SetActive(isOwned);
}

} // namespace Zavrinto::Game
