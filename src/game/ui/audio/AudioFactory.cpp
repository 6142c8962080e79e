/*
 * Maps a resource to a sound of the catalogue: a manager trait decides first, then a table of
 * resource ids, and whatever matches neither gets Sfx_NotFound.
 */
#include "game/ui/audio/AudioFactory.h"

#include "game/design/DesignIds.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/design/definitions/ResourceTraits.h"
#include "schema/gamedesign-enums.pb.h"

namespace Zavrinto::Game {

namespace {

// Sound is a pointer to a member, not a sound: the table is fixed at compile time, while the
// catalogue it is applied to is known at run time.
struct CurrencySound {
    std::string_view ResourceId;
    AudioAssetCatalogue::Sound AudioAssetCatalogue::* Sound;
};

constexpr CurrencySound CurrencySounds[] = {
    {ResourceConstants::Special, &AudioAssetCatalogue::Sfx_CollectBusinessCard},
    {ResourceConstants::Premium, &AudioAssetCatalogue::Sfx_CollectDiamonds},
    {ResourceConstants::City, &AudioAssetCatalogue::Sfx_CollectCash},
    {ResourceConstants::SoftCurrency, &AudioAssetCatalogue::Sfx_CollectCoins},
    {ResourceConstants::Xp, &AudioAssetCatalogue::Sfx_CollectXP},
};

} // namespace

Modules::AudioContainerPtr AudioFactory::GetResourceSound(const ResourceDefinition* resource) const
{
    if (!resource)
        return _catalogue.Sfx_NotFound;
    // A resource with this trait never reaches the id table; types other than CARD count as an
    // unlock.
    if (const auto* trait = resource->GetTrait<ManagerResourceTrait>())
        return trait->Type == ManagerResourceTraitType::CARD ? _catalogue.Sfx_CollectManagerCard
                                                             : _catalogue.Sfx_ManagerUnlocked;

    for (const CurrencySound& currency : CurrencySounds) {
        if (currency.ResourceId == resource->DefinitionId)
            return _catalogue.*currency.Sound;
    }
    return _catalogue.Sfx_NotFound;
}

} // namespace Zavrinto::Game
