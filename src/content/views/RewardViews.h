#pragma once

namespace Zavrinto::Content {

/// The reward unboxing, the claim dialog and the chest that opens in two taps.
void RegisterRewardViews();

} // namespace Zavrinto::Content
