#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class Animator;
class Image;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

/// The guide and her speech bubble in one corner of the tutorial panel.
class CharacterSpeechBubbleView final : public Engine::Component {
public:
    static constexpr char SlideInTrigger[] = "SlideIn";
    static constexpr char SlideOutTrigger[] = "SlideOut";

    struct Speech {
        std::string Text;
        /// Null for the default picture.
        Engine::SpritePtr Sprite;
        bool SlideCharacterIn = true;
        bool SlideCharacterOut = true;
        bool SlideBubbleIn = true;
        bool SlideBubbleOut = true;
        bool ShowGuideName = false;
        bool ShowContinueImage = false;
        std::string CharacterName;
        Engine::Callback<> SlideOutCallback;
    };

    Engine::Handle<Engine::Text> speechText;
    Engine::Handle<Engine::Text> guideName;
    Engine::Handle<Engine::Image> guideImage;
    /// The mark that asks for a tap.
    Engine::Handle<Engine::SceneObject> continueImage;
    Engine::SpritePtr defaultGuideImage;
    Engine::Handle<Engine::Animator> characterAnimator;
    Engine::Handle<Engine::Animator> speechBubbleAnimator;

    void SetInitialData(Speech speech);
    void TriggerEnterAnimation();
    /// Slides out what is to slide out; with nothing to slide it calls back at once.
    void Hide();
    /// Calls back. The slide-out clips must end with this.
    void Disable() { _speech.SlideOutCallback(); }

private:
    Speech _speech;
};

/// Lets the clip of an animated child end its corner's slide-out.
class SpeechBubbleAnimationEventPropagator final : public Engine::Component {
public:
    Engine::Handle<CharacterSpeechBubbleView> characterSpeechBubbleView;

    void Disable() { characterSpeechBubbleView->Disable(); }
};

} // namespace Zavrinto::Game
