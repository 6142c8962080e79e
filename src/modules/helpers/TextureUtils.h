#pragma once

#include "engine/render/RenderTypes.h"

namespace Zavrinto::Modules::TextureUtils {

/// A copy in main memory, also of a picture that lives only on the graphics device.
Engine::TexturePtr GetReadableTexture(Engine::Texture& texture);

} // namespace Zavrinto::Modules::TextureUtils
