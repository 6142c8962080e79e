#pragma once

#include "content/theme/Piece.h"
#include "game/features/badges/BadgeNotificationData.h"

namespace Zavrinto::Content {

// The game's shared widgets, wired and ready for Into.

/// A Game::AssetIconWidget.
Piece AssetIcon(float size = Theme::IconSize);
/// A Game::ResourceIconWidget with its tooltip.
Piece ResourceIcon(float size = Theme::IconSize);
/// Rows of an icon and a label: a Game::ResourceItemView, and a Game::IconWithTextView.
Piece ResourceItem(float iconSize = 72);
Piece IconWithText(float iconSize = 72);
/// A Game::ResourceAmountWidget.
Piece ResourceAmount();
/// A Game::RequirementView, as wide as it may be.
Piece Requirement();
/// A Game::ToggleView that begins with `off`.
Piece EitherOr(const Piece& on, const Piece& off);

/// A Game::BadgeView on the upper right corner of its parent, hidden until it is given an amount.
Piece CountBadge();
enum class BadgeLook { Number, Mark };
/// The same, but it keeps itself up to date.
Piece NotificationBadge(Game::BadgeNotificationDataType type, BadgeLook look = BadgeLook::Number);

/// A ScrollList whose ends fade into the colour behind it while there is more to see.
Piece FadingList(const Piece& content, Engine::Color background = Theme::Cream);
/// For a label whose letters pop in whenever it appears.
Piece PoppingIn(const Piece& label);

/// Lets a tap beside the panel close a Dialog. Call it once that has been built.
void CloseOnScrimTap(Engine::SceneObject& root);

} // namespace Zavrinto::Content
