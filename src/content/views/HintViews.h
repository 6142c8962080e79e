#pragma once

namespace Zavrinto::Content {

/// The three tooltips and the toasts.
void RegisterHintViews();

} // namespace Zavrinto::Content
