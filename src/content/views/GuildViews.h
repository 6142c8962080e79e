#pragma once

namespace Zavrinto::Content {

/// The guild chat panel, and the guild search, details, members and notice board dialogs.
void RegisterGuildViews();
/// The leaderboard.
void RegisterRankingViews();

} // namespace Zavrinto::Content
