#pragma once

namespace Zavrinto::Content {

/// Registers the tutorials that the game carries at their places in the scene catalogue. One that is missing there
/// is never offered.
void RegisterTutorialScenes();

} // namespace Zavrinto::Content
