#pragma once

namespace Zavrinto::Content {

/// The developer's tool scenes: the UI test scene and the quarter preview tool, which the console loads.
void RegisterToolScenes();

} // namespace Zavrinto::Content
