#pragma once

namespace Zavrinto::Content {

/// The developer tools' dialogs and panels, which only the developer console opens.
void RegisterDeveloperViews();

} // namespace Zavrinto::Content
