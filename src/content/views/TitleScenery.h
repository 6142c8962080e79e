#pragma once

#include "content/theme/Element.h"

namespace Zavrinto::Content {

/// The town on its hill under a summer sky, with the game's name. It covers its parent.
Element TitleScenery();
Element Cloud(float width);
/// A toy house that stands on the lower edge of its rectangle.
Element House(Engine::Color walls, Engine::Color roof, int floors);

} // namespace Zavrinto::Content
