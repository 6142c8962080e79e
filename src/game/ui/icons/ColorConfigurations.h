#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "game/design/DesignFwd.h"

namespace Zavrinto::Game {

/// One authored colour. It is red until content sets it, so that a forgotten one stands out.
struct ColorConfiguration {
    Engine::Color Color = Engine::Colors::Red;

    /// "#RRGGBBAA", for rich text.
    std::string ColorHex() const { return "#" + Color.ToHexRgba(); }
};

struct RarityColorMapping {
    RarityEnum Rarity{};
    Engine::Color Color;
};

struct RarityColorConfiguration {
    std::vector<RarityColorMapping> Mappings;

    /// White for a rarity that is not listed.
    Engine::Color GetRarityColor(RarityEnum rarity) const;
};

struct RarityBackgroundMapping {
    RarityEnum Rarity{};
    Engine::SpritePtr Background;
};

struct RarityBackgroundConfiguration {
    std::vector<RarityBackgroundMapping> Mappings;

    /// Null for a rarity that is not listed.
    Engine::SpritePtr GetRarityBackground(RarityEnum rarity) const;
};

struct NumberColorConfiguration {
    /// For an amount that the player cannot afford.
    ColorConfiguration NotEnough;
};

struct UiElementColorConfiguration {
    ColorConfiguration DefaultText;
    ColorConfiguration Selected;
    ColorConfiguration PropertyReached;
    ColorConfiguration PropertyNotReached;
    ColorConfiguration BuildButtonAvailableTextColor;
    ColorConfiguration BuildButtonLockedTextColor;
    ColorConfiguration BuildButtonRequirementsOrCostsAvailableTextColor;
    ColorConfiguration BuildButtonRequirementsOrCostsLockedTextColor;
    ColorConfiguration BuildButtonRequirementsOrCostsAvailableBackgroundColor;
    ColorConfiguration BuildButtonRequirementsOrCostsLockedBackgroundColor;
    ColorConfiguration MangerPortraitSilhouetteColor;
};

} // namespace Zavrinto::Game
