/*
 * Shows the tutorial's guide, hand and preview pictures as a TutorialPanelUiData record describes
 * them. OnSetInitialData applies a record and OnClosing stops the hand and drops the message
 * subscriptions; in between, the panel reacts to background taps and to the end of the bubble's
 * slide-out.
 */
#pragma once

#include "engine/container/Inject.h"
#include "game/ui/tutorial/CharacterSpeechBubbleView.h"
#include "game/ui/tutorial/TutorialHandView.h"
#include "game/ui/tutorial/TutorialPanelUiData.h"
#include "zavcore/ui/UiPresenter.h"

namespace Engine {
class Button;
}

namespace Zavrinto::Core {
class ICoroutineService;
class IMessageHubService;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

struct TutorialCatalogue;

// Ties a picture to the name by which a record asks for it. Entries that share a name are shown
// together.
struct PreviewContentEntry {
    TutorialPreviewContentName Name{};
    Engine::Handle<Engine::SceneObject> Content;
};

/// The tutorial's guide, hand and pictures. Each record replaces all that the last one showed.
class TutorialPanelPresenter final : public Core::TypedUiPresenter<TutorialPanelUiData> {
public:
    Engine::Handle<TutorialHandView> handView;
    // One view for each CharacterSpeechBubblePosition. All four must be set, since ChooseCorner
    // switches each of them without a null check.
    Engine::Handle<CharacterSpeechBubbleView> guideBottomLeft;
    Engine::Handle<CharacterSpeechBubbleView> guideTopLeft;
    Engine::Handle<CharacterSpeechBubbleView> guideBottomRight;
    Engine::Handle<CharacterSpeechBubbleView> guideTopRight;
    // Switched on or off by each record's WaitForClick. A tap removes the handler but leaves the
    // object active.
    Engine::Handle<Engine::Button> backgroundTapAreaButton;
    std::vector<PreviewContentEntry> previewContent;
    Engine::Handle<Engine::SceneObject> background;

    void SetBackground(bool shouldBeShown) { background->SetActive(shouldBeShown); }
    /// Tells the tutorial that the text has been read.
    void EndOfSlideOutAnimationCallback();

private:
    void OnSetInitialData() override;
    void OnClosing() override;

    void ChooseCorner();
    void ShowText();
    void ShowPreviewContent();
    Engine::Routine PlayHand();
    void HideHandView();
    void OnBackgroundTapped();

    Engine::Inject<TutorialCatalogue> _tutorialCatalogue;
    Engine::Inject<Core::ICoroutineService> _coroutineService;
    Engine::Inject<Core::IMessageHubService> _messageHubService;
    /// Null while no text is shown.
    Engine::Handle<CharacterSpeechBubbleView> _currentCharacterSpeechBubbleView;
    // Kept so that HideHandView can stop a hand that is still waiting out its delay.
    Engine::RoutineHandle _delayedHandCoroutine;
};

} // namespace Zavrinto::Game
