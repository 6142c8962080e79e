/*
 * Turns one record of panel data into what is on screen: the background, one of four corner
 * bubbles, the hand and the preview pictures. Each record first stops the previous hand and then
 * sets every part anew. A tap on the background leads to WaitForClickMessage, through the bubble's
 * slide-out callback or, with no bubble, directly.
 */
#include "game/ui/tutorial/TutorialPanelPresenter.h"

#include "engine/ui/controls/Button.h"
#include "game/assets/TutorialCatalogue.h"
#include "game/features/tutorial/TutorialMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/routines/ICoroutineService.h"

namespace Zavrinto::Game {

using namespace Engine;

void TutorialPanelPresenter::EndOfSlideOutAnimationCallback()
{
    _messageHubService->Publish(TutorialMessages::WaitForClickMessage{});
}

void TutorialPanelPresenter::OnSetInitialData()
{
    const TutorialPanelUiData& data = UiData();
    // Must come before StartCoroutine below replaces the handle. A hand still waiting out the last
    // record's delay could not be stopped after that, and would go on to read the new record.
    HideHandView();
    SetBackground(data.ShowText && data.ShowBackground);
    // Has to precede ShowText, which writes to the view chosen here without a null check.
    ChooseCorner();
    if (data.ShowText)
        ShowText();
    if (data.ShowHand)
        _delayedHandCoroutine = _coroutineService->StartCoroutine(PlayHand());
    ShowPreviewContent();

    backgroundTapAreaButton->Object().SetActive(data.WaitForClick);
    if (data.WaitForClick)
        backgroundTapAreaButton->OnClick.Add(this, &TutorialPanelPresenter::OnBackgroundTapped);
}

void TutorialPanelPresenter::OnClosing()
{
    // Stops a hand whose delay is still running, which could otherwise start on a closed panel.
    HideHandView();
    _messageHubService->UnsubscribeAll(this);
}

void TutorialPanelPresenter::ChooseCorner()
{
    using enum CharacterSpeechBubblePosition;
    const std::pair<CharacterSpeechBubblePosition, CharacterSpeechBubbleView*> corners[] = {
        {BottomLeft, guideBottomLeft},
        {TopLeft, guideTopLeft},
        {BottomRight, guideBottomRight},
        {TopRight, guideTopRight}};

    _currentCharacterSpeechBubbleView = nullptr;
    for (const auto& [position, view] : corners) {
        // False for all four corners without ShowText, so a bubble left by the last record goes
        // too. With ShowText and TopLeft, the second entry is switched on and the other three off.
        const bool isChosen = UiData().ShowText && position == UiData().GuidePosition;
        view->Object().SetActive(isChosen);
        if (isChosen)
            _currentCharacterSpeechBubbleView = view;
    }
}

void TutorialPanelPresenter::ShowText()
{
    const TutorialPanelUiData& data = UiData();
    // The continue image is asked for only when there is no hand to follow.
    _currentCharacterSpeechBubbleView->SetInitialData({
        .Text = data.Text.GetTranslatedText(),
        .Sprite = data.GuideImage,
        .SlideCharacterIn = data.SlideCharacterIn,
        .SlideCharacterOut = data.SlideCharacterOut,
        .SlideBubbleIn = data.SlideBubbleIn,
        .SlideBubbleOut = data.SlideBubbleOut,
        .ShowGuideName = data.ShowGuideName,
        .ShowContinueImage = !data.ShowHand,
        .CharacterName = data.GuideName.GetTranslatedText(),
        .SlideOutCallback = {this, &TutorialPanelPresenter::EndOfSlideOutAnimationCallback},
    });
}

void TutorialPanelPresenter::ShowPreviewContent()
{
    const TutorialPanelUiData& data = UiData();
    // Entries not asked for are switched off, which clears the last record's pictures. If only
    // QuarterPrestiging is listed, the ExpandingEmpire entry goes off; a name listed twice counts
    // as once.
    for (const PreviewContentEntry& entry : previewContent)
        entry.Content->SetActive(data.ShowPreviewContent &&
                                 std::ranges::count(data.PreviewContentToShow, entry.Name) > 0);
}

Routine TutorialPanelPresenter::PlayHand()
{
    if (UiData().HandDelay > 0)
        co_yield WaitForSeconds{UiData().HandDelay};

    // The objects are looked up after the delay, so one that appears in the meantime can still be
    // found.
    const TutorialPanelUiData& data = UiData();
    const TutorialLookup& lookup = _tutorialCatalogue->TutorialLookup;
    SceneObject* start = lookup.GetSceneObject(data.HandStartTutorialObjectId);
    // With neither flag set no animation is played, even if ShowHand is true.
    if (data.IsTap) {
        handView->PlayTapAnimation(start, data.StartOffset, data.StartRotation);
    } else if (data.IsDrag) {
        SceneObject* target = lookup.GetSceneObject(data.HandTargetTutorialObjectId);
        handView->PlayDragAnimation(
            {{start, data.StartOffset, data.StartRotation}, {target, data.TargetOffset, data.TargetRotation}},
            data.HandDragAnimationDuration);
    }
}

void TutorialPanelPresenter::HideHandView()
{
    // The first record gets here before any hand was started, so the handle may still be empty.
    _coroutineService->StopCoroutine(_delayedHandCoroutine);
    handView->HideHand();
}

void TutorialPanelPresenter::OnBackgroundTapped()
{
    // Comes first, so that another tap during the slide-out does not hide the bubble again.
    backgroundTapAreaButton->OnClick.Remove(this, &TutorialPanelPresenter::OnBackgroundTapped);
    if (_currentCharacterSpeechBubbleView)
        _currentCharacterSpeechBubbleView->Hide();
    else
        EndOfSlideOutAnimationCallback();
}

} // namespace Zavrinto::Game
