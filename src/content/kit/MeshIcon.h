#pragma once

#include "content/kit/Pen.h"
#include "engine/ui/Sprite.h"

namespace Zavrinto::Content {

/// A square, outlined picture of a drawing as the world camera sees it. It is painted when it is first shown, and
/// needs no graphics context.
Engine::SpritePtr MeshIcon(std::string name, Drawing drawing, int size = 192);

} // namespace Zavrinto::Content
