#pragma once

namespace Zavrinto::Content {

/// The managers tab, and the dialogs that introduce, upgrade and hire a manager.
void RegisterManagerViews();

} // namespace Zavrinto::Content
