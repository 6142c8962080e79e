#include "game/features/guild/view/GuildStickerNames.h"

#include "game/integration/localization/Loca.h"
#include "schema/guild.pb.h"

namespace Zavrinto::Game {

std::string GuildStickerNames::NameOf(GuildStickerEnumDTO sticker)
{
    // The texts are keyed by the sticker's wire name, such as "CHATTY".
    return Loca::GetText("Base.GuildSticker." + GuildStickerEnumDTO_Name(sticker));
}

} // namespace Zavrinto::Game
