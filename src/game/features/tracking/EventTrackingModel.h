#pragma once

namespace Zavrinto::Game {

/// Which of the one-time reports have gone out since the last start or reload.
struct EventTrackingModel {
    bool ReadyToPlayTracked = false;
    bool ApplicationStartupTimeTracked = false;
};

} // namespace Zavrinto::Game
