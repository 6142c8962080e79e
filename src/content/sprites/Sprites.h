#pragma once

#include "engine/ui/Sprite.h"
#include "game/ui/icons/SpriteSheetCatalogue.h"

namespace Zavrinto::Content {

using AtlasEntry = Engine::AssetReference Game::SpriteSheetCatalogue::*;

/// Registers the atlases and the labels' inline sprites. A sprite is painted only when it is first seen.
void RegisterSprites();
void RegisterColors();

/// Adds a sprite to a registered atlas, in place of one with its name: for icons rendered from meshes, say.
void PutSprite(AtlasEntry atlas, Engine::SpritePtr sprite);

} // namespace Zavrinto::Content
