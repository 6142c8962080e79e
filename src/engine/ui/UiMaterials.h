#pragma once

#include "engine/render/RenderTypes.h"

/// Each call makes a new material for graphics.
namespace Engine::UiMaterials {

/// Greys out by "_Desaturate" and brightens by "_Highlight", both from 0 to 1. However many of these there are, they
/// share draw calls with plain graphics, unless the keyword ENGINE_UI_ALPHACLIP is on.
MaterialPtr Desaturation();

/// Reveals a picture from its lower left corner as "_Solve" rises from 0 to 2.
MaterialPtr Dissolve();

/// For an image without a sprite. Leaves a window at "_TargetBounds" (min x, min y, max x, max y in screen pixels):
/// where the texture "_MainTex" is opaque, or without one a soft, rounded rectangle.
MaterialPtr Vignette();

} // namespace Engine::UiMaterials
