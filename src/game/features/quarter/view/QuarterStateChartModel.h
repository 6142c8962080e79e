#pragma once

#include "modules/camera/FocusConfiguration.h"

#include <optional>

namespace Zavrinto::Game {

/// What the quarter's chart shares with its states. The quarter scene's context owns it.
struct QuarterStateChartModel {
    bool IsInFullScreenPopupState = false;
    /// The zoom from before the first of a run of building focuses.
    std::optional<float> OldZoomLevel;
    Modules::FocusConfiguration FocusConfiguration;
    /// Whether the focus closes the other views.
    bool CloseAllUi = false;

    void Clear() { *this = {}; }
};

} // namespace Zavrinto::Game
