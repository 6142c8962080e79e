#pragma once

namespace Zavrinto::Content {

/// The quest panel and the dialog of one quest.
void RegisterQuestViews();

} // namespace Zavrinto::Content
