#pragma once

namespace Zavrinto::Content {

/// Flying loot, floating texts, and the storage that slides in for its loot.
void RegisterLootViews();

} // namespace Zavrinto::Content
