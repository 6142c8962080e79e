#pragma once

#include "content/theme/Element.h"

#include <string_view>

namespace Zavrinto::Content {

// What the dialogs of quarters, properties and the player's level have in common.

/// A sky-blue stage with turning rays behind a picture.
Element Showcase(const Element& picture, float height = 400);
/// A caption on the left and a value on the right.
Element FactRow(std::string_view key, const Element& value);
/// The same with a resource for its value. The whole row is the Game::ResourceItemView, and hides with it.
Element ResourceRow(std::string_view key);
/// A green button with a word and a price, which is a Game::ResourceItemView.
Element OfferButton(std::string_view key);
/// A player level on the influence star.
Element LevelStar(float size);

} // namespace Zavrinto::Content
