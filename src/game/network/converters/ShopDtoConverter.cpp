/*
 * Builds the shop's pages as a map from page id to offers, with the rewards converted by the
 * resource converter. Bad input throws, so the caller gets the full catalogue or none.
 */
#include "game/network/converters/ShopDtoConverter.h"

#include "game/network/converters/ConversionChecks.h"
#include "game/network/converters/ResourceDtoConverter.h"
#include "game/network/wire/WireFormatError.h"
#include "schema/modules/shop.pb.h"

namespace Zavrinto::Game {

ShopPages ShopDtoConverter::Convert(const ShopDTO& dto) const
{
    ShopPages pages;
    for (const ShopPageDTO& page : dto.pages()) {
        // Without this check, the offers of the second page would be appended to those of the
        // first.
        if (pages.contains(page.id()))
            throw WireFormatError("The shop has two pages named '" + page.id() + "'.");

        // Indexing creates the page at once, so a page without offers still appears in the result.
        std::vector<ShopOffer>& offers = pages[page.id()];
        for (const ShopOfferDTO& offer : page.offers())
            offers.push_back(Convert(offer));
    }
    return pages;
}

ShopOffer ShopDtoConverter::Convert(const ShopOfferDTO& dto) const
{
    ConversionChecks::RequireField(dto.has_resource_change(), "ShopOfferDTO.resource_change");
    return {
        .FeatureMainType = dto.feature_main_type(),
        .FeatureSubType = dto.feature_sub_type(),
        .ProductId = dto.product_id(),
        .Payload = dto.payload(),
        .Signature = dto.signature(),
        .RewardResourceVOs = _resources.Convert(dto.resource_change().resources()),
    };
}

} // namespace Zavrinto::Game
