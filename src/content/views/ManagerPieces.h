#pragma once

#include "content/theme/Piece.h"

namespace Zavrinto::Content {

inline constexpr Engine::Vector2 ManagerListItemSize{280, 400};

/// A Game::ManagerProfileView, six fifths as high as it is wide. Wire a label of your own to its name.
Piece ManagerPortrait(float width);
/// A Game::ManagerProgressBarView, as wide as it may be.
Piece ManagerLevelBar(float height = Theme::BarHeight);

enum class BuffValues { Current, CurrentAndNext };
/// A Game::ManagerBuffView.
Piece ManagerBuff(BuffValues values);

/// A Game::ManagerListItemView.
Piece ManagerListItem();

} // namespace Zavrinto::Content
