/*
 * Pays out a quarter's city income, restarts its period at the same time stamp and then announces
 * the quarter.
 */
#include "game/features/production/CityProductionService.h"

#include "game/features/production/ICityProductionDataProvider.h"
#include "game/features/quarter/QuarterMessages.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/resources/IResourceChangesService.h"

namespace Zavrinto::Game {

ResourceChangesVO CityProductionService::CollectProduction(const QuarterPtr& quarter, Engine::DateTime timeStamp)
{
    // Must be read before LastProductionCollected moves; afterwards the elapsed time would be zero
    // and nothing would be paid.
    ResourceChangesVO changes = _cityProductionDataProvider.GetGeneratedCurrency(*quarter, timeStamp);
    _resourceChangesService.Handle(changes, nullptr, std::make_shared<QuarterProductionResourceChangeOrigin>(quarter));
    quarter->LastProductionCollected = timeStamp;
    _messageHubService.Publish(QuarterMessages::QuarterUpdatedMessage{.QuarterVO = quarter});
    return changes;
}

} // namespace Zavrinto::Game
