/*
 * Loads four colour configurations side by side and hands them out by reference. Initialize fills
 * the shared pointers, and the getters read them through Require, so a getter called too early
 * throws. NotEnoughColorHex has a softer rule and can be called at any time.
 */
#include "game/ui/icons/UiConfigurationFactory.h"

#include "engine/core/Exceptions.h"
#include "game/ui/icons/UiConfigurationsCatalogue.h"
#include "modules/helpers/AssetLoaderHelper.h"
#include "modules/helpers/CoroutineHelper.h"

namespace Zavrinto::Game {

using namespace Engine;
using Modules::AssetLoaderHelper::LoadInto;

Routine UiConfigurationFactory::Initialize()
{
    // Each load fills a field of its own, so the order in which they finish doesn't matter. They
    // write into this object, so the joint routine has the factory as its owner.
    return Modules::CoroutineHelper::RunInParallel(
               {
                   LoadInto(*this, _rarityColors, _catalogue.ManagerRarityColorConfiguration),
                   LoadInto(*this, _numberColors, _catalogue.NumberColorConfiguration),
                   LoadInto(*this, _elementColors, _catalogue.UiElementColorConfiguration),
                   LoadInto(*this, _rarityBackgrounds, _catalogue.RarityBackgroundConfiguration),
               })
        .OwnedBy(this);
}

const RarityColorConfiguration& UiConfigurationFactory::ManagerRarityColorConfiguration() const
{
    return Require(_rarityColors, "The rarity colour configuration");
}

const NumberColorConfiguration& UiConfigurationFactory::NumberColorConfiguration() const
{
    return Require(_numberColors, "The number colour configuration");
}

const UiElementColorConfiguration& UiConfigurationFactory::UiElementColorConfiguration() const
{
    return Require(_elementColors, "The element colour configuration");
}

const RarityBackgroundConfiguration& UiConfigurationFactory::RarityBackgroundConfiguration() const
{
    return Require(_rarityBackgrounds, "The rarity background configuration");
}

std::string UiConfigurationFactory::NotEnoughColorHex() const
{
    // Before the number colours are loaded this gives an empty string where the getters would
    // throw, so callers must cope with a missing colour.
    return _numberColors ? _numberColors->NotEnough.ColorHex() : "";
}

} // namespace Zavrinto::Game
