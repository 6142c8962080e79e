#pragma once

#include "game/features/shop/IMockShopDataProvider.h"

#include <optional>

namespace Zavrinto::Game {

/// The part of the shop that sells this currency. Nothing, after a logged error, when none does.
std::optional<ShopOfferType> FindCurrencyShop(const ResourceDefinition& currency);

} // namespace Zavrinto::Game
