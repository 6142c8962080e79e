#pragma once

/// The top bar and the quest panel are separate views that share three rows, counted from the top of the safe area.
namespace Zavrinto::Content::HudMetrics {

inline constexpr float Margin = 16;

inline constexpr float CurrencyRowTop = 18;
inline constexpr float CurrencyRowHeight = 76;

/// The quarter on the left, and its cash on the right.
inline constexpr float QuarterRowTop = 116;
inline constexpr float QuarterRowHeight = 112;
inline constexpr float CashWidth = 330;

inline constexpr float QuestRowTop = 242;
inline constexpr float QuestRowHeight = 176;

/// Where the town begins.
inline constexpr float TopHeight = QuestRowTop + QuestRowHeight;
inline constexpr float BottomBarHeight = 164;

} // namespace Zavrinto::Content::HudMetrics
