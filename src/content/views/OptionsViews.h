#pragma once

namespace Zavrinto::Content {

/// The settings and language dialogs, the help page and the campaign picture.
void RegisterOptionsViews();

} // namespace Zavrinto::Content
