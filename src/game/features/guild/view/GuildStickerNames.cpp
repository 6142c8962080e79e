/*
 * Takes a sticker's display text straight from the name of its enum member.
 */
#include "game/features/guild/view/GuildStickerNames.h"

#include "game/network/wire/WireEnum.h"
#include "schema/guild.pb.h"

namespace Zavrinto::Game {

std::string GuildStickerNames::NameOf(GuildStickerEnumDTO sticker)
{
    return Wire::MemberName(sticker);
}

} // namespace Zavrinto::Game
