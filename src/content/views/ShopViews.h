#pragma once

namespace Zavrinto::Content {

/// The shop tab with its chests and offers, the store's product list and the two buy prompts.
void RegisterShopViews();

} // namespace Zavrinto::Content
