#pragma once

namespace Zavrinto::Content {

/// The dialogs that sell properties and structures, and tell what a structure does.
void RegisterPropertyDialogViews();

} // namespace Zavrinto::Content
