/*
 * Shows a speech and plays its slides through two animators, one for the bubble and one for the
 * character. SetInitialData stores the speech, and Hide later reads its slide-out flags and
 * callback from there, so Hide must follow it.
 */
#include "game/ui/tutorial/CharacterSpeechBubbleView.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Zavrinto::Game {

void CharacterSpeechBubbleView::SetInitialData(Speech speech)
{
    _speech = std::move(speech);
    speechText->SetText(_speech.Text);
    guideImage->SetSprite(_speech.Sprite ? _speech.Sprite : defaultGuideImage);
    if (_speech.ShowGuideName)
        guideName->SetText(_speech.CharacterName);
    guideName->Object().SetActive(_speech.ShowGuideName);
    continueImage->SetActive(_speech.ShowContinueImage);
    TriggerEnterAnimation();
}

void CharacterSpeechBubbleView::TriggerEnterAnimation()
{
    if (_speech.SlideBubbleIn)
        speechBubbleAnimator->SetTrigger(SlideInTrigger);
    if (_speech.SlideCharacterIn)
        characterAnimator->SetTrigger(SlideInTrigger);
}

void CharacterSpeechBubbleView::Hide()
{
    if (_speech.SlideBubbleOut)
        speechBubbleAnimator->SetTrigger(SlideOutTrigger);
    if (_speech.SlideCharacterOut)
        characterAnimator->SetTrigger(SlideOutTrigger);
    // When something slides, the end of its clip calls Disable; calling it here too would run the
    // callback early and once more.
    if (!_speech.SlideBubbleOut && !_speech.SlideCharacterOut)
        Disable();
}

} // namespace Zavrinto::Game
