#pragma once

namespace Zavrinto::Content {

/// The guide's panel, the input blocker, the vignette and the guidance arrow.
void RegisterTutorialViews();

} // namespace Zavrinto::Content
