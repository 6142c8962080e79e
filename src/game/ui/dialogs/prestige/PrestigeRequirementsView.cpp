/*
 * Writes a price and a required level into two texts, each coloured by a flag that the caller has
 * worked out.
 */
#include "game/ui/dialogs/prestige/PrestigeRequirementsView.h"

#include "engine/ui/Text.h"
#include "game/integration/localization/Loca.h"
#include "modules/helpers/ColorHelper.h"

namespace Zavrinto::Game {

using namespace Engine;

// Compares nothing itself: SetData(500, false, 12, true) writes 500 in the not-reached colour and
// the text for level 12 in the reached one.
void PrestigeRequirementsView::SetData(std::int64_t cost, bool hasEnoughCurrency, int requiredLevel,
                                       bool hasRequiredLevel)
{
    const auto colored = [this](const std::string& text, bool isReached) {
        return Modules::ColorHelper::Colorize(text, isReached ? requirementReachedColor : requirementNotReachedColor);
    };
    costText->SetText(colored(std::to_string(cost), hasEnoughCurrency));
    minInfluenceLevelText->SetText(
        colored(Loca::GetText(LocaKeys::Base::PrestigeRequirements::IfluenceLevel, requiredLevel), hasRequiredLevel));
}

} // namespace Zavrinto::Game
