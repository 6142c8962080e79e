#pragma once

namespace Zavrinto::Content {

void RegisterPlayerLevelViews();

} // namespace Zavrinto::Content
