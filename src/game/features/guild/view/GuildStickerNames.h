#pragma once

#include <string>

enum GuildStickerEnumDTO : int;

namespace Zavrinto::Game {

/// What players read for a guild's sticker: its wire name in UpperCamelCase ("Chatty"), the same in every language.
struct GuildStickerNames {
    static std::string NameOf(GuildStickerEnumDTO sticker);
};

} // namespace Zavrinto::Game
