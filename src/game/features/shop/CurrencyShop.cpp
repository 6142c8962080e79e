/*
 * Finds the shop page for a currency by comparing its design id with the two that are sold.
 */
#include "game/features/shop/CurrencyShop.h"

#include "game/design/DesignIds.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/integration/logger/LoggerGame.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Game {

std::optional<ShopOfferType> FindCurrencyShop(const ResourceDefinition& currency)
{
    if (currency.DefinitionId == ResourceConstants::Special)
        return ShopOfferType::Special;
    if (currency.DefinitionId == ResourceConstants::Premium)
        return ShopOfferType::Premium;
    // Any other id is logged rather than thrown, and the caller has to handle the empty answer.
    Core::CoreLogger::ErrorFormat(LoggerGame::Game_Error, {}, "Trying to open unknown currency shop: {0}",
                                  currency.DefinitionId);
    return std::nullopt;
}

} // namespace Zavrinto::Game
