#pragma once

#include "engine/ui/Sprite.h"
#include "game/ui/icons/SpriteSheetCatalogue.h"

namespace Zavrinto::Content {

using AtlasEntry = Engine::AssetReference Game::SpriteSheetCatalogue::*;

/// Registers the atlases and the labels' inline sprites. A sprite is painted only when it is first seen.
void RegisterSprites();
void RegisterColors();

} // namespace Zavrinto::Content
