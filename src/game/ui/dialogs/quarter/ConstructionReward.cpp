/*
 * Looks up the Xp entry among the resource changes at the finish of a prestige level's
 * construction and puts it into the given view.
 */
#include "game/ui/dialogs/quarter/ConstructionReward.h"

#include "game/design/DesignIds.h"
#include "game/design/definitions/QuarterComponents.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/ui/widgets/ResourceItemView.h"

namespace Zavrinto::Game {

using namespace Engine;

void ShowConstructionReward(ResourceItemView& view, const QuarterPrestigeDefinition& prestige)
{
    // A level without a construction part and one whose construction gives no Xp both end as
    // nullopt, which hides the view.
    const auto* construction = prestige.GetComponent<ConstructionDefinition>();
    const auto reward =
        construction ? construction->Finish.ResourceChanges.GetResource(ResourceConstants::Xp) : std::nullopt;
    view.SetVisibility(reward.has_value());
    if (reward)
        view.SetData(*reward);
}

} // namespace Zavrinto::Game
