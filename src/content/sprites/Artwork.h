#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"

namespace Zavrinto::Content::Artwork {

// The painted pictures. Each is made once a run, so views may call these as they do Emoji.

Engine::SpritePtr Cash();
Engine::SpritePtr Coin();
Engine::SpritePtr Gem();
Engine::SpritePtr TownFunds();
Engine::SpritePtr Influence();
/// A fan of cards, for managers in general.
Engine::SpritePtr Cards();

enum class ChestKind { Wooden, Free, Bronze, Silver, Gold };

/// A closed chest is its lid over its base; all three are the same size, so that an animation can lift the lid.
Engine::SpritePtr Chest(ChestKind kind);
Engine::SpritePtr ChestBase(ChestKind kind);
Engine::SpritePtr ChestLid(ChestKind kind);

/// A face on an upright card.
Engine::SpritePtr ManagerCard(std::string_view face, Engine::Color color);
/// A glowing card for behind a portrait.
Engine::SpritePtr CardBackground(Engine::Color color);
/// Three emoji on a patch of grass, the first in front.
Engine::SpritePtr Neighbourhood(std::string_view front, std::string_view left, std::string_view right);
/// An emoji with a green arrow.
Engine::SpritePtr Improved(std::string_view emoji);
/// From one to six.
Engine::SpritePtr GemPile(int gems);

} // namespace Zavrinto::Content::Artwork
