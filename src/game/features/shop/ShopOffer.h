#pragma once

#include "engine/core/OrderedMap.h"
#include "game/features/resources/ResourceVO.h"
#include "zavcore/payment/PaymentRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace Zavrinto::Game {

/// One offer on a page of the shop.
struct ShopOffer {
    std::string FeatureMainType;
    std::string FeatureSubType;
    std::string ProductId;
    std::string Payload;
    std::string Signature;
    /// Its price, as negative amounts, together with its rewards.
    std::vector<ResourceVO> RewardResourceVOs;
    /// Set once the store has reported a product with this id.
    std::optional<Core::PaymentProduct> PaymentProduct;
};

/// Offers by page id.
using ShopPages = Engine::OrderedMap<std::string, std::vector<ShopOffer>>;

} // namespace Zavrinto::Game
