#pragma once

#include "engine/render/RenderTypes.h"

#include <filesystem>

namespace Zavrinto::Game {

/// Reads pictures for developer tools.
struct Texture2DExtension {
    /// Replaces `texture` with the picture of an uncompressed true-colour TGA file of 24 or 32 bits, first pixel at
    /// the bottom left. False, with a logged error, for any other kind of file; a missing or short file throws.
    static bool LoadTGAImage(Engine::TexturePtr& texture, const std::filesystem::path& fileName);
};

} // namespace Zavrinto::Game
