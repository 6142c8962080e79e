#pragma once

#include <string>

enum GuildStickerEnumDTO : int;

namespace Zavrinto::Game {

/// What players read for a guild's sticker, in the current language.
struct GuildStickerNames {
    static std::string NameOf(GuildStickerEnumDTO sticker);
};

} // namespace Zavrinto::Game
