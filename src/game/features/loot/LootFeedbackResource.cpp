/*
 * Supplies the id and the label text of a flying item, whichever kind of amount it carries.
 */
#include "game/features/loot/LootFeedbackResource.h"

#include "engine/core/Format.h"
#include "game/design/definitions/ResourceDefinition.h"

namespace Zavrinto::Game {

namespace {

// A gain of 5 reads "+5", while an amount that is not positive, zero included, is shown in red
// without a plus.
std::string Label(const std::string& amount, bool positive)
{
    return Engine::Format(positive ? "+{0}" : "<color=red>{0}</color>", amount);
}

} // namespace

std::string LootFeedbackResource::DefinitionId() const
{
    return Definition() ? Definition()->DefinitionId : std::string();
}

std::string LootFeedbackRegularResourceAdapter::AmountText() const
{
    return Label(std::to_string(_resource.Amount), Positive());
}

std::string LootFeedbackIdleResourceAdapter::AmountText() const
{
    return Label(_resource.Amount.ToString(), Positive());
}

} // namespace Zavrinto::Game
