/*
 * Draws a manager's card cost on the upgrade button: the icon of the card resource and the owned
 * count before the needed one.
 */
#include "game/features/managers/view/ManagerUpgradeButtonCardView.h"

#include "engine/core/Exceptions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/resources/ResourceVO.h"
#include "game/ui/icons/IconFactory.h"
#include "game/ui/icons/UiConfigurationFactory.h"

namespace Zavrinto::Game {

void ManagerUpgradeButtonCardView::UpdateView(const ResourceVO& cost, const ResourceVO& owned)
{
    const ResourceDefinition& cards = Engine::Require(cost.ResourceDefinition, "The cost's resource");
    resourceImage->SetSprite(_iconFactory->GetDefinitionSprite(cards, IconSourceSize::Small));

    // A cost of -20 counts as a need of 20. With 15 owned the text is 15/20 and the 15 is
    // coloured; with 20 owned it is a plain 20/20.
    const std::int64_t need = cost.Abs().Amount;
    const std::int64_t have = owned.Amount;
    if (have < need)
        cardAmountText->SetText(
            fmt::format("<color={0}>{1}</color>/{2}", _uiConfigurationFactory->NotEnoughColorHex(), have, need));
    else
        cardAmountText->SetText(fmt::format("{0}/{1}", have, need));
}

} // namespace Zavrinto::Game
