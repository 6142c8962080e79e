/*
 * Registers the colour settings of the interface with Assets, each at the address that a default
 * UiConfigurationsCatalogue names for it. The loaders are plain functions that build their
 * configuration from the theme, so a change of theme carries through.
 */
#include "content/sprites/Artwork.h"
#include "content/sprites/Sprites.h"
#include "content/theme/Theme.h"
#include "game/ui/icons/ColorConfigurations.h"
#include "game/ui/icons/UiConfigurationsCatalogue.h"
#include "schema/gamedesign-enums.pb.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

RarityColorConfiguration RarityColors()
{
    return {{{COMMON, Theme::Blue}, {RARE, Theme::Orange}, {EPIC, Theme::Purple}}};
}

RarityBackgroundConfiguration RarityBackgrounds()
{
    RarityBackgroundConfiguration backgrounds;
    // Derived from the colours above, so a rarity added there gets its background too, and the two
    // can't disagree.
    for (const RarityColorMapping& mapping : RarityColors().Mappings)
        backgrounds.Mappings.push_back({mapping.Rarity, Artwork::CardBackground(mapping.Color)});
    return backgrounds;
}

NumberColorConfiguration NumberColors()
{
    // Fields that are not named here keep their defaults.
    return {.NotEnough = {Color::Hex(0xFF6161)}};
}

UiElementColorConfiguration ElementColors()
{
    // The fields must stay in the order of their declaration, which C++ demands of designated
    // initialisers.
    return {
        .DefaultText = {Theme::White},
        .Selected = {Theme::Gold},
        .PropertyReached = {Theme::Green},
        .PropertyNotReached = {Theme::Grey},
        .BuildButtonAvailableTextColor = {Theme::White},
        .BuildButtonLockedTextColor = {Color::Hex(0xE6EAEE)},
        .BuildButtonRequirementsOrCostsAvailableTextColor = {Theme::White},
        .BuildButtonRequirementsOrCostsLockedTextColor = {Color::Hex(0xFFC9C2)},
        .BuildButtonRequirementsOrCostsAvailableBackgroundColor = {Theme::GoodInk},
        .BuildButtonRequirementsOrCostsLockedBackgroundColor = {Theme::Grey.Shaded(0.7f)},
        .MangerPortraitSilhouetteColor = {Color::Hex(0x0B1826, 0.8f)},
    };
}

} // namespace

void RegisterColors()
{
    // Made just to read the addresses. The type given to Register has to be the one that is later
    // loaded from that address.
    const UiConfigurationsCatalogue catalogue;
    Assets& assets = Assets::Instance();
    assets.Register<RarityColorConfiguration>(catalogue.ManagerRarityColorConfiguration.Address, RarityColors);
    assets.Register<RarityBackgroundConfiguration>(catalogue.RarityBackgroundConfiguration.Address, RarityBackgrounds);
    assets.Register<NumberColorConfiguration>(catalogue.NumberColorConfiguration.Address, NumberColors);
    assets.Register<UiElementColorConfiguration>(catalogue.UiElementColorConfiguration.Address, ElementColors);
}

} // namespace Zavrinto::Content
