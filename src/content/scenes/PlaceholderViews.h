#pragma once

namespace Zavrinto::Content {

/// Gives an empty template to each view that the scenes open and that has none yet. Call it last.
void RegisterPlaceholderViews();

} // namespace Zavrinto::Content
