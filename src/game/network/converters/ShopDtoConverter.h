#pragma once

#include "game/features/shop/ShopOffer.h"

class ShopDTO;
class ShopOfferDTO;

namespace Zavrinto::Game {

class ResourceDtoConverter;

/// Reads the shop's catalogue.
class ShopDtoConverter {
public:
    explicit ShopDtoConverter(const ResourceDtoConverter& resources) : _resources(resources) {}

    /// Throws WireFormatError for two pages with one id.
    ShopPages Convert(const ShopDTO& dto) const;
    ShopOffer Convert(const ShopOfferDTO& dto) const;

private:
    const ResourceDtoConverter& _resources;
};

} // namespace Zavrinto::Game
