/*
 * Finds a rarity's colour or background by a linear search, so the first of several entries for
 * one rarity wins and an unlisted rarity gets the fallback.
 */
#include "game/ui/icons/ColorConfigurations.h"

namespace Zavrinto::Game {

Engine::Color RarityColorConfiguration::GetRarityColor(RarityEnum rarity) const
{
    for (const RarityColorMapping& mapping : Mappings) {
        if (mapping.Rarity == rarity)
            return mapping.Color;
    }
    return Engine::Colors::White;
}

Engine::SpritePtr RarityBackgroundConfiguration::GetRarityBackground(RarityEnum rarity) const
{
    for (const RarityBackgroundMapping& mapping : Mappings) {
        if (mapping.Rarity == rarity)
            return mapping.Background;
    }
    return nullptr;
}

} // namespace Zavrinto::Game
