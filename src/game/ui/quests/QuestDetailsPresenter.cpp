/*
 * Fills a dialog for one quest task and routes its three buttons. The data it is opened with
 * brings the progression, the quarter and a callback, and whether the goal is reached decides
 * between the collect button and the go-to button. Collecting pays the reward or opens the
 * unboxing popup, then runs the callback so that the opener can complete the task, and closes the
 * dialog.
 */
#include "game/ui/quests/QuestDetailsPresenter.h"

#include "engine/scene/SceneObject.h"
#include "game/design/DesignIds.h"
#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/chest/RewardUnboxingPresenterUiData.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/quests/IQuestlineDataProvider.h"
#include "game/features/quests/QuestDetailsInfoUiData.h"
#include "game/features/resources/IResourceChangesService.h"
#include "game/shell/DPL.h"
#include "game/ui/overlays/ArrowMessages.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/widgets/DefaultButton.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

void QuestDetailsPresenter::OnLoaded()
{
    collectButton->OnClick.Add(this, &QuestDetailsPresenter::OnCollectButtonClicked);
    goToObjectiveButton->OnClick.Add(this, &QuestDetailsPresenter::OnGoToObjectiveButtonClicked);
    showInfoButton->OnClick.Add(this, &QuestDetailsPresenter::OnShowInfoButtonClicked);
}

void QuestDetailsPresenter::OnSetInitialData()
{
    const QuestTaskDefinition& definition = TaskDefinition();
    // TaskDefinition() has already passed this pointer through Require, so it must stay the first
    // call here.
    const TaskProgressionVO& progression = *UiData().Progression;
    const QuarterVO& quarter = Engine::Require(UiData().Quarter, "The quest's quarter");
    task.ShowIcons(definition, *_iconFactory);
    task.ShowGoal(progression, quarter);
    task.ShowProgress(progression);
    task.MarkRenovation(definition, quarter);

    const bool isFinished = QuestTaskDisplay::IsFinished(progression);
    collectButton->Object().SetActive(isFinished);
    // An unfinished task without an objective shows neither button, so the dialog then only
    // informs.
    goToObjectiveButton->Object().SetActive(!isFinished && HasQuestObjective());
}

const QuestTaskDefinition& QuestDetailsPresenter::TaskDefinition() const
{
    return *Engine::Require(UiData().Progression, "The quest's progression").TaskDefinition;
}

bool QuestDetailsPresenter::HasQuestObjective() const
{
    const QuestTaskDefinition& definition = TaskDefinition();
    switch (definition.Kind()) {
    case QuestTaskKind::AchieveBuildingMilestone:
    case QuestTaskKind::AchieveBuildingsMilestone:
    case QuestTaskKind::GetManagerCards:
    case QuestTaskKind::UpgradeBuildings:
    case QuestTaskKind::GetResource:
    case QuestTaskKind::GetDynamicResource: return false;
    // Spending has a place to point at only for the Special resource. Any other resource, or a
    // definition without one, counts as having no objective.
    case QuestTaskKind::SpendResource: {
        // static_cast checks nothing at run time; the cast rests on the SpendResource kind being
        // carried by this definition type alone.
        const auto* spent = static_cast<const SpendResourceTaskRelativeDefinition&>(definition).ResourceDefinition;
        return spent && spent->DefinitionId == ResourceConstants::Special;
    }
    default: return true;
    }
}

void QuestDetailsPresenter::OnCollectButtonClicked()
{
    // A second tap, while the dialog closes, must not pay again.
    if (CurrentState() == State::Closing)
        return;

    const ResourceChangesVO& reward = TaskDefinition().ResourceChanges;
    // A reward that only unlocks managers is applied at once, for the selected quarter. Any other
    // goes to the unboxing popup, which pays later, so at the callback below the reward may still
    // be unpaid.
    if (DPL::QuestlineDataProvider().IsManagerUnlockOnlyReward(reward))
        _resourceChangesService->Handle(reward, DPL::CitiesDataProvider().SelectedQuarter());
    else
        _uiService->OpenUi(UiViews::RewardUnboxingPopup, UiLayers::PortraitPopups,
                           RewardUnboxingPresenterUiData{.ResourceChanges = reward});
    // The quest row's callback repeats the test above to choose between completing now and waiting
    // for the unboxing to close. The two tests must stay the same, or a task could wait for a
    // popup that was not opened here.
    UiData().CollectQuestAction();
    Close();
}

void QuestDetailsPresenter::OnGoToObjectiveButtonClicked()
{
    // The message carries a pointer and no copy, so the definition has to outlive its handling.
    messageHubService->Publish(ArrowMessages::ShowQuestTaskMessage{.QuestTaskDefinition = &TaskDefinition()});
    Close();
}

void QuestDetailsPresenter::OnShowInfoButtonClicked()
{
    _uiService->OpenUi(UiViews::QuestDetailsInfoPopup, UiLayers::PortraitPopups,
                       QuestDetailsInfoUiData{.TaskDefinition = &TaskDefinition(), .Quarter = UiData().Quarter});
}

} // namespace Zavrinto::Game
