#pragma once

namespace Zavrinto::Content {

/// Registers the city scene and the quarter scene.
void RegisterWorldScenes();

} // namespace Zavrinto::Content
