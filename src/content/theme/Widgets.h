#pragma once

#include "content/theme/Element.h"
#include "game/features/badges/BadgeNotificationData.h"

namespace Zavrinto::Content {

// The game's shared widgets, wired and ready for Into.

/// A Game::AssetIconWidget.
Element AssetIcon(float size = Theme::IconSize);
/// A Game::ResourceIconWidget with its tooltip.
Element ResourceIcon(float size = Theme::IconSize);
/// Rows of an icon and a label: a Game::ResourceItemView, and a Game::IconWithTextView.
Element ResourceItem(float iconSize = 72);
Element IconWithText(float iconSize = 72);
/// A Game::ResourceAmountWidget.
Element ResourceAmount();
/// A Game::RequirementView, as wide as it may be.
Element Requirement();
/// A Game::ToggleView that begins with `off`.
Element EitherOr(const Element& on, const Element& off);

/// A Game::BadgeView on the upper right corner of its parent, hidden until it is given an amount.
Element CountBadge();
enum class BadgeLook { Number, Mark };
/// The same, but it keeps itself up to date.
Element NotificationBadge(Game::BadgeNotificationDataType type, BadgeLook look = BadgeLook::Number);

/// A ScrollList whose ends fade into the colour behind it while there is more to see.
Element FadingList(const Element& content, Engine::Color background = Theme::Cream);
/// For a label whose letters pop in whenever it appears.
Element PoppingIn(const Element& label);

/// Lets a tap beside the panel close a Dialog. Call it once that has been built.
void CloseOnScrimTap(Engine::SceneObject& root);

} // namespace Zavrinto::Content
