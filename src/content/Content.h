#pragma once

namespace Zavrinto::Content {

/// Registers everything authored with Engine::Assets. Call it once a Runtime, before the first scene is loaded.
void RegisterContent();

} // namespace Zavrinto::Content
