/*
 * Turns a reached milestone into a payment by looking up the quarter's milestone total in the
 * reward list of its prestige. A missing list or entry, or an entry without resource changes, pays
 * nothing.
 */
#include "game/features/building/BuildingMilestoneListener.h"

#include "game/design/definitions/BuildingDefinition.h"
#include "game/features/building/IBuildingDataProvider.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/resources/IResourceChangesService.h"
#include "game/shell/DPL.h"

namespace Zavrinto::Game {

void BuildingMilestoneListener::OnMilestoneReached(const IdleMessages::BuildingMilestoneReachedMessage& message)
{
    const auto* list = message.Quarter->PrestigeDefinition().BuildingMilestoneRewardListDefinition;
    if (!list)
        return;
    // Read after the level has risen, so the new milestones are included. Buildings with 2 and 3
    // milestones give 5, and the entry with Index 5 is then sought.
    const int count = DPL::BuildingDataProvider().GetReachedMilestoneCount(*message.Quarter);
    const auto reward = std::ranges::find(list->MilestoneRewards, count, &BuildingMilestoneRewardDefinition::Index);
    if (reward == list->MilestoneRewards.end() || !reward->ResourceChangesVO)
        return;

    const auto origin =
        std::make_shared<BuildingMilestoneResourceChangeOrigin>(message.BuildingSlotDefinition, message.Quarter);
    _resourceChangesService.Handle(*reward->ResourceChangesVO, DPL::CitiesDataProvider().SelectedQuarter(), origin);
}

} // namespace Zavrinto::Game
