/*
 * Keeps the quest panel in step with the selected quarter. Opening the panel, a camera mode switch
 * and a task update all lead to SetData, which stores the quarter and then refreshes its header,
 * its completion state and the quest rows. A quarter without a questline hides the content and
 * leaves the stored quarter as it was. Completing the quarter runs an action on the questline and
 * then opens a popup for that quarter.
 */
#include "game/ui/quests/QuestsPanelPresenter.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/design/LocaHelper.h"
#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/design/definitions/QuestlineDefinition.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/quarter/QuarterCompletedPopupUiData.h"
#include "game/features/quests/CompleteQuestlineAction.h"
#include "game/features/quests/IQuestlineDataProvider.h"
#include "game/features/quests/QuestlinePanelMessages.h"
#include "game/shell/DPL.h"
#include "game/ui/icons/IconFactory.h"
#include "game/ui/quests/QuestSlotPresenter.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/widgets/DefaultButton.h"
#include "game/ui/widgets/DefaultProgressBar.h"
#include "game/world/camera/CityCameraMessages.h"
#include "game/world/layout/QuarterHelpers.h"
#include "schema/questline.pb.h"
#include "zavcore/ui/widgets/DesaturateShaderGroup.h"

namespace Zavrinto::Game {

namespace {

/// Null in the city, and for a prestige level without quests.
const QuestlineDefinition* QuestlineOf(const QuarterPtr& quarter)
{
    return quarter ? quarter->PrestigeDefinition().QuestlineDefinition : nullptr;
}

} // namespace

void QuestsPanelPresenter::UpdateLocalization()
{
    // Empty until a quarter with quests has been shown for the first time.
    if (_selectedQuarter)
        quarterNameText->SetText(LocaHelper::GetQuarterName(*_selectedQuarter->QuarterDefinition));
}

void QuestsPanelPresenter::OnLoaded()
{
    completeQuarterButton->OnClick.Add(this, &QuestsPanelPresenter::OnCompleteQuarterButtonClicked);
}

void QuestsPanelPresenter::OnOpening()
{
    UiPresenterKestro::OnOpening();
    // The selection is read again on each switch of the camera mode, which is how the content
    // appears and disappears as the player enters or leaves a quarter.
    Subscribe<CityCameraMessages::CameraModeSwitched>(this, &QuestsPanelPresenter::UpdateUi);
    // The message type is deduced from the handler's parameter here. The handlers that take no
    // parameter need it spelled out.
    Subscribe(this, &QuestsPanelPresenter::OnQuestTaskUpdated);
    Subscribe(this, &QuestsPanelPresenter::OnShowQuestTaskInJournal);
    Subscribe<QuestlinePanelMessages::HighlightQuestlinePanelMessage>(this,
                                                                      &QuestsPanelPresenter::OnHighlightQuestlinePanel);
    // The messages report only later changes, so the present state is filled in once by hand.
    UpdateUi();
}

void QuestsPanelPresenter::UpdateUi()
{
    const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
    const bool hasQuests = QuestlineOf(quarter) != nullptr;
    // The data is set before the content is shown, so the previous quarter's rows do not appear
    // first. SetData must not be called without a questline.
    if (hasQuests)
        SetData(quarter);
    content->SetActive(hasQuests);
}

void QuestsPanelPresenter::SetData(QuarterPtr quarter)
{
    // Stored first, because the header, the name and the rows are all filled from this field.
    _selectedQuarter = std::move(quarter);
    UpdateQuarterData();
    // Dereferenced without a check: both callers, UpdateUi and OnQuestTaskUpdated, have made sure
    // that the quarter has a questline.
    SetQuestsData(*QuestlineOf(_selectedQuarter));
}

void QuestsPanelPresenter::UpdateQuarterData()
{
    const QuarterVO& quarter = *_selectedQuarter;
    UpdateLocalization();
    quarterImage->SetSprite(_iconFactory->GetQuarterPreview(quarter.QuarterDefinition->GetCategory()));
    // Stars with an index below the prestige level keep their colour. With three stars at level 2,
    // stars 0 and 1 are coloured and star 2 is grey.
    for (int star = 0; star < std::ssize(prestigeStars); ++star)
        prestigeStars[star]->Desaturate(star >= quarter.PrestigeLevel);

    const int done = DPL::QuestlineDataProvider().GetAmountCompletedQuests(quarter);
    const int required = quarter.PrestigeDefinition().GetRequiredQuestsAmountForCompletion();
    // The last quarter keeps its progress bar even with enough quests done, so it never offers the
    // completion button.
    const bool canComplete = done >= required && quarter.DefinitionId() != QuarterHelpers::LastQuarterDefinitionId;
    quarterCompleteGO->SetActive(canComplete);
    quarterProgressBarGO->SetActive(!canComplete);
    quarterProgressBar->SetText(Engine::Format("{0} / {1}", done, required));
    // With 3 of 4 quests done the bar stands at 0.75. A requirement of zero counts as met and
    // avoids a division by zero.
    quarterProgressBar->SetProgress(required > 0 ? float(done) / float(required) : 1.0f);
}

void QuestsPanelPresenter::SetQuestsData(const QuestlineDefinition& questline)
{
    const ActiveQuests quests = DPL::QuestlineDataProvider().GetActiveQuests(&questline);
    // Each row belongs to a fixed slot. A slot with no active task, or with one already completed,
    // hides its row and leaves the row's old data in place.
    for (const auto& [slot, row] : questViews) {
        const TaskProgressionPtr progression = quests.contains(slot) ? quests.at(slot) : nullptr;
        const bool isOpen = progression && progression->State != QuestStateDTO::COMPLETED;
        if (isOpen)
            row->SetData(questline, progression, _selectedQuarter);
        row->Object().SetActive(isOpen);
    }
}

void QuestsPanelPresenter::OnQuestTaskUpdated(const QuestlineMessages::QuestTaskUpdatedMessage& message)
{
    const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
    const QuestlineDefinition* questline = QuestlineOf(quarter);
    // Updates for tasks of other questlines are ignored. A matching one refreshes the whole panel,
    // since it can change the number of completed quests as well as the row.
    if (questline && questline->ContainsQuestTask(*message.QuestTaskDefinition))
        SetData(quarter);
}

void QuestsPanelPresenter::OnShowQuestTaskInJournal(const CityQuickJumpMessages::ShowQuestTaskInJournal& message)
{
    const QuestlineDefinition* questline = QuestlineOf(DPL::CitiesDataProvider().SelectedQuarter());
    // A request is dropped while the content is hidden, as there is then no row on view to open.
    if (!questline || !message.QuestTask || !content->IsActiveSelf())
        return;
    for (const auto& [slot, progression] : DPL::QuestlineDataProvider().GetActiveQuests(questline)) {
        if (*progression->TaskDefinition != *message.QuestTask)
            continue;
        for (const QuestViewSlot& row : questViews) {
            // The slot links the task to its row. Rows hidden by SetQuestsData are passed over, so
            // a completed task does not open its details again.
            if (row.Slot == slot && row.Presenter->Object().IsActiveSelf())
                row.Presenter->ShowDetails();
        }
    }
}

void QuestsPanelPresenter::OnHighlightQuestlinePanel()
{
    progressBarAnimationComponent->Play();
}

void QuestsPanelPresenter::OnCompleteQuarterButtonClicked()
{
    // Hidden first, so that the button cannot be tapped again while the popup opens. UpdateUi
    // brings the content back if the selected quarter has quests.
    content->SetActive(false);
    // The questline comes from the quarter's current prestige definition, so it is looked up
    // before the action can change the quarter.
    _actionLocator->CompleteQuestlineAction->Execute({QuestlineOf(_selectedQuarter)});
    _uiService->OpenUi(UiViews::QuarterCompletedPopup, UiLayers::PortraitPopups,
                       QuarterCompletedPopupUiData{.QuarterVO = _selectedQuarter});
}

} // namespace Zavrinto::Game
