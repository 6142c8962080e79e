/*
 * Writes a resource's amount into the label, either as a cost formatted against the inventory or
 * as a single amount in absolute format.
 */
#include "game/ui/widgets/ResourceAmountWidget.h"

#include "engine/ui/Text.h"
#include "game/features/resources/ResourceVO.h"
#include "game/integration/localization/LocaNumber.h"

namespace Zavrinto::Game {

void ResourceAmountWidget::SetData(const ResourceVO& cost, const ResourceVO& inventory)
{
    amountText->SetText(LocaNumber::GetFormattedResourceNumber(cost, inventory, true));
}

void ResourceAmountWidget::SetData(const ResourceVO& resource)
{
    amountText->SetText(resource.ToString(ResourceVOFormat::Absolute));
}

} // namespace Zavrinto::Game
