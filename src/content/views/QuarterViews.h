#pragma once

namespace Zavrinto::Content {

/// The slot panels of the selected quarter, and the dialogs about its buildings and tasks.
void RegisterQuarterViews();

} // namespace Zavrinto::Content
