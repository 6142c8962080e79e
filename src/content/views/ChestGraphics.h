#pragma once

#include "content/sprites/Artwork.h"
#include "content/theme/Element.h"

namespace Zavrinto::Content {

/// In canvas units, at scale 1.
inline constexpr float ChestGraphicSize = 400;

/// A closed chest full of coins, in the middle of its parent. Lift `lid` to open it.
Element ChestBody(Artwork::ChestKind kind, Engine::Handle<Engine::SceneObject>& lid);

/// The chests that shake and open in dialogs. They are made of the same pictures as their icons, so they are sorted,
/// clipped and faded with the UI around them.
void RegisterChestGraphics();

} // namespace Zavrinto::Content
