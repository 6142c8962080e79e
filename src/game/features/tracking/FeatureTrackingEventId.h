#pragma once

#include "game/features/tracking/TrackingEvent.h"

namespace Zavrinto::Game {

/// The events that the tutorial and the connection report.
struct FeatureTrackingEventId {
    static constexpr TrackingEventId TutorialStep{"tutorial", "tutorial-step"};
    static constexpr TrackingEventId TutorialStart{"tutorial", "tutorial-start"};
    static constexpr TrackingEventId TutorialFinish{"tutorial", "tutorial-finish"};
    static constexpr TrackingEventId AppConnection{"technical", "app-connection"};
};

} // namespace Zavrinto::Game
