#pragma once

namespace Zavrinto::Content {

/// The lower bar of the HUD.
void RegisterBottomBarViews();

} // namespace Zavrinto::Content
