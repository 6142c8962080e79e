#pragma once

#include "content/theme/Element.h"

namespace Zavrinto::Content {

inline constexpr Engine::Vector2 ManagerListItemSize{280, 400};

/// A Game::ManagerProfileView, six fifths as high as it is wide. Wire a label of your own to its name.
Element ManagerPortrait(float width);
/// A Game::ManagerProgressBarView, as wide as it may be.
Element ManagerLevelBar(float height = Theme::BarHeight);

enum class BuffValues { Current, CurrentAndNext };
/// A Game::ManagerBuffView.
Element ManagerBuff(BuffValues values);

/// A Game::ManagerListItemView.
Element ManagerListItem();

} // namespace Zavrinto::Content
