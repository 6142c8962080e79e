/*
 * Writes a price into the button's label, which is looked up once and then kept. The overloads all
 * end in the first one, which turns the negative amount positive for display: -50 appears as 50
 * with the currency's icon. Without a label no price is written.
 */
#include "game/ui/widgets/CostButton.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/resources/ResourceVO.h"
#include "game/integration/localization/Loca.h"
#include "game/ui/icons/IconFactory.h"

namespace Zavrinto::Game {

using namespace Engine;

void CostButton::SetCost(std::int64_t costAmount, const ResourceDefinition* resourceDefinition)
{
    if (!costText)
        costText = Object().GetComponentInChildren<Text>();
    if (!costText)
        return;
    // Returns before the resource is required, so something free needs no definition.
    if (costAmount == 0)
        return costText->SetText(Loca::GetText(LocaKeys::Base::Generic::Free));

    const std::string& currency = Require(resourceDefinition, "The cost's resource").DefinitionId;
    costText->SetText(Format(" {0}  {1}", -costAmount, IconFactory::GetTextAssetIcon(currency)));
}

void CostButton::SetCost(const ResourceVO& cost)
{
    SetCost(cost.Amount, cost.ResourceDefinition);
}

void CostButton::SetCost(const std::vector<ResourceVO>& costs)
{
    // An empty list is shown as a default ResourceVO.
    SetCost(costs.empty() ? ResourceVO{} : costs.front());
    if (costs.size() > 1)
        Log::Warning("You passed more than one resource to the CostButton. Not all costs are displayed");
}

} // namespace Zavrinto::Game
