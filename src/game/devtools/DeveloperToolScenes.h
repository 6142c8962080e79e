#pragma once

namespace Zavrinto::Game {

/// The tool scenes that the console loads in place of the game; content registers them.
struct DeveloperToolScenes {
    static constexpr char UiTest[] = "UiTestScene";
    static constexpr char QuarterPreview[] = "QuarterPreviewScene";
};

} // namespace Zavrinto::Game
