#pragma once

namespace Zavrinto::Content {

/// The alert, the confirmation, the info popup and the animated message.
void RegisterGenericDialogViews();

} // namespace Zavrinto::Content
