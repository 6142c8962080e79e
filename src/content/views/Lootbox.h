#pragma once

#include "content/sprites/Artwork.h"
#include "content/theme/Element.h"

namespace Zavrinto::Content {

/// Above the middle of the screen: where a box throws its cards, and lights them.
inline constexpr float LootboxCardHeight = 340;

/// A Game::LootboxView for a whole screen: a chest that drops in, tosses its lid at each tap and says
/// what the next tap will do.
Element Lootbox(Artwork::ChestKind kind);

} // namespace Zavrinto::Content
