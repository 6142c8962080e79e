/*
 * Shows one active task as a row and sees it through to completion. SetData binds the row to a
 * questline, a progression and a quarter, and a tap hands the last two to the details dialog
 * together with a callback. The callback either completes the task at once or raises
 * _shouldCollectQuest, and the UiClosed listener then completes it when the unboxing popup has
 * closed. Both ways end in CompleteQuest, which resets the flag and the listener.
 */
#include "game/ui/quests/QuestSlotPresenter.h"

#include "engine/scene/SceneObject.h"
#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/quests/CompleteQuestTaskAction.h"
#include "game/features/quests/IQuestlineDataProvider.h"
#include "game/features/quests/QuestDetailsPopupUiData.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/widgets/DefaultButton.h"
#include "game/ui/widgets/DefaultProgressBar.h"

namespace Zavrinto::Game {

void QuestSlotPresenter::SetData(const QuestlineDefinition& questline, TaskProgressionPtr progression,
                                 QuarterPtr quarter)
{
    const QuestTaskDefinition& definition = *progression->TaskDefinition;
    // The icons depend on the task alone, so a mere change of progress leaves them as they are.
    // The comparison needs the old _progression and must come before the new one is stored.
    if (!_progression || *_progression->TaskDefinition != definition)
        task.ShowIcons(definition, *_iconFactory);
    _questlineDefinition = &questline;
    _progression = std::move(progression);
    _currentQuarter = std::move(quarter);

    const bool isFinished = QuestTaskDisplay::IsFinished(*_progression);
    // UpdateLocalization reads the stored progression and quarter, so this comes after both are
    // assigned. A finished row's goal and progress are not refreshed here.
    if (!isFinished) {
        UpdateLocalization();
        task.ShowProgress(*_progression);
    }
    questInProgress->SetActive(!isFinished);
    questCollectable->SetActive(isFinished);
    task.MarkRenovation(definition, *_currentQuarter);
}

void QuestSlotPresenter::UpdateLocalization()
{
    // The language can change before the first SetData, when there is no goal to word.
    if (_progression)
        task.ShowGoal(*_progression, *_currentQuarter);
}

void QuestSlotPresenter::Start()
{
    openDetailsButton->OnClick.Add(this, &QuestSlotPresenter::OnCollectButtonClicked);
    // The bar gets the row button's handler, so a tap on either opens the same details.
    task.progressBar->SetClickAction({this, &QuestSlotPresenter::OnCollectButtonClicked});
}

void QuestSlotPresenter::OnCollectButtonClicked()
{
    // Drops a claim left over from an earlier dialog, so that only a collect tap in this one can
    // lead to completion.
    _shouldCollectQuest = false;
    _uiService->OpenUi(UiViews::QuestDetailsPopup, UiLayers::PortraitPopups,
                       QuestDetailsPopupUiData{.Progression = _progression,
                                               .Quarter = _currentQuarter,
                                               .CollectQuestAction = {this, &QuestSlotPresenter::CollectQuestAction}});
    _uiService->UiClosed.Add(this, &QuestSlotPresenter::CompleteQuestAfterRewardFlow);
}

void QuestSlotPresenter::CollectQuestAction()
{
    // A reward that the tap pays is claimed with it, so that quitting while the dialog closes cannot take it back.
    if (DPL::QuestlineDataProvider().IsManagerUnlockOnlyReward(_progression->TaskDefinition->ResourceChanges))
        CompleteQuest();
    else
        _shouldCollectQuest = true;
}

void QuestSlotPresenter::CompleteQuestAfterRewardFlow(const Core::IUiDefinition& view, const Core::UiLayerDefinition&)
{
    // The unboxing pays as it closes.
    if (_shouldCollectQuest && view == UiViews::RewardUnboxingPopup)
        CompleteQuest();
}

void QuestSlotPresenter::CompleteQuest()
{
    // Flag and listener are cleared before the action runs, so that a popup closing as a result of
    // it cannot complete the task a second time.
    _shouldCollectQuest = false;
    _uiService->UiClosed.Remove(this, &QuestSlotPresenter::CompleteQuestAfterRewardFlow);
    _actionLocator->CompleteQuestTaskAction->Execute({_questlineDefinition, _progression->TaskDefinition});
}

} // namespace Zavrinto::Game
