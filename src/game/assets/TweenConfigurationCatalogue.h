#pragma once

namespace Zavrinto::Game {

/// How a quarter's decorations drop and its buildings spring up on the city map. Times are in seconds.
struct QuarterBuildingAppearTween {
    float DecorationTweenDuration = 0.3f;
    float DecorationStepDelay = 0.03f;
    /// How long the buildings are waited for, besides their step delays.
    float BuildingTweenDuration = 1.8f;
    float BuildingStepDelay = 0.1f;
    /// The vertical scale that a building is squashed to after rising.
    float StartBounceScale = 0.7f;
    float MoveDuration = 0.72f;
    float ScaleDownDuration = 0.216f;
    float ScaleUpDuration = 0.864f;
    int StartUndergroundPosition = -10;
    /// How long before the end of the rise the squash begins.
    float PhaseOverlap = 0.15f;
};

/// How the construction sites of a completed quarter sink away. Times are in seconds.
struct QuarterBuildingHideTween {
    float HidePositionYTarget = -30;
    float HideDuration = 0.5f;
    float WaitBeforeHideDuration = 1.5f;
    float WaitAfterHideDuration = 1.3f;
};

/// The tuning of the city's animations. The main context owns it.
struct TweenConfigurationCatalogue {
    Game::QuarterBuildingAppearTween QuarterBuildingAppearTween;
    Game::QuarterBuildingHideTween QuarterBuildingHideTween;
};

} // namespace Zavrinto::Game
