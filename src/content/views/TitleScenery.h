#pragma once

#include "content/theme/Piece.h"

namespace Zavrinto::Content {

/// The town on its hill under a summer sky, with the game's name. It covers its parent.
Piece TitleScenery();
Piece Cloud(float width);
/// A toy house that stands on the lower edge of its rectangle.
Piece House(Engine::Color walls, Engine::Color roof, int floors);

} // namespace Zavrinto::Content
