#pragma once

namespace Zavrinto::Content {

/// The upper bar of the HUD.
void RegisterTopBarViews();

} // namespace Zavrinto::Content
