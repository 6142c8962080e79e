#pragma once

#include "engine/math/Geometry.h"
#include "engine/ui/Sprite.h"
#include "game/features/tutorial/TutorialLookup.h"
#include "game/integration/localization/LocalizationKeyProperty.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

enum class CharacterSpeechBubblePosition { BottomLeft, TopLeft, BottomRight, TopRight };

enum class TutorialPreviewContentName { ExpandingEmpire, QuarterPrestiging };

/// What the guide says and where the hand points. A step of a tutorial holds it.
struct TutorialPanelUiData : Core::IUiData {
    bool ShowText = false;
    LocalizationKeyProperty Text;
    LocalizationKeyProperty GuideName;
    bool ShowGuideName = false;
    /// Null for the default picture.
    Engine::SpritePtr GuideImage;
    /// A tap anywhere dismisses the text, and the panel then reports it as read.
    bool WaitForClick = false;
    CharacterSpeechBubblePosition GuidePosition = CharacterSpeechBubblePosition::BottomLeft;
    bool SlideBubbleIn = true;
    bool SlideBubbleOut = true;
    bool SlideCharacterIn = true;
    bool SlideCharacterOut = true;
    /// Darkens the screen; only together with ShowText.
    bool ShowBackground = false;

    bool ShowHand = false;
    /// Wins over IsDrag.
    bool IsTap = false;
    bool IsDrag = false;
    TutorialLookupProperty HandStartTutorialObjectId;
    Engine::Vector3 StartOffset{0, 0, 0};
    /// Euler angles in degrees, as is TargetRotation.
    Engine::Vector3 StartRotation{0, 0, 0};
    TutorialLookupProperty HandTargetTutorialObjectId;
    Engine::Vector3 TargetOffset{0, 0, 0};
    Engine::Vector3 TargetRotation{0, 0, 0};
    float HandDragAnimationDuration = 0;
    float HandDelay = 0.5f;

    bool ShowPreviewContent = false;
    std::vector<TutorialPreviewContentName> PreviewContentToShow;

    /// The panel reads neither of these.
    bool NeedsHiding = false;
    std::vector<std::string> UiLayersThatShouldHidePanel;
};

} // namespace Zavrinto::Game
