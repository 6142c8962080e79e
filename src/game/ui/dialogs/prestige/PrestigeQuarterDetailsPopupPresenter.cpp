/*
 * Fills the prestige comparison for one quarter and starts the prestige on a click.
 * OnSetInitialData picks the next definition, and the multipliers, the requirements and the button
 * state all follow from it. The click handler is attached once the popup has opened and removed as
 * it closes.
 */
#include "game/ui/dialogs/prestige/PrestigeQuarterDetailsPopupPresenter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/design/definitions/Requirements.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/features/production/ICityProductionDataProvider.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/PrestigeQuarterAction.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/integration/localization/LocaMultiplier.h"
#include "game/shell/DPL.h"
#include "game/ui/dialogs/prestige/PrestigeRequirementsView.h"
#include "game/ui/widgets/DefaultButton.h"

namespace Zavrinto::Game {

using namespace Engine;

void PrestigeQuarterDetailsPopupPresenter::OnSetInitialData()
{
    // Without a quarter there is nothing to compare, so the popup closes before any widget is
    // filled.
    if (!HasUiData() || !UiData().Quarter) {
        Close();
        return;
    }

    const QuarterVO& quarter = *UiData().Quarter;
    const bool isAtMaxLevel = quarter.PrestigeLevel == DPL::QuarterDataProvider().MaxPrestigeLevel();
    // Must be set before SetMultipliers, which reads it. The level check comes first, so at the
    // top level the next definition isn't asked for.
    _nextPrestigeDefinition = isAtMaxLevel ? nullptr : quarter.GetNextPrestigeDefinition();
    SetMultipliers(quarter);

    const bool hasNextLevel = _nextPrestigeDefinition != nullptr;
    // The button works only with a next definition, so a click finds the pointer set. Cost and
    // player level are shown but don't lock the button here.
    prestigeButton->SetInteractable(hasNextLevel, true);
    prestigeRequirementsView->Object().SetActive(hasNextLevel);
    if (hasNextLevel)
        SetRequirements(*_nextPrestigeDefinition);
}

void PrestigeQuarterDetailsPopupPresenter::OnOpened()
{
    UiPresenterKestro::OnOpened();
    prestigeButton->OnClick.Add(this, &PrestigeQuarterDetailsPopupPresenter::OnPrestigeButtonClicked);
}

void PrestigeQuarterDetailsPopupPresenter::OnClosing()
{
    UiPresenterKestro::OnClosing();
    prestigeButton->OnClick.Clear();
}

void PrestigeQuarterDetailsPopupPresenter::SetMultipliers(const QuarterVO& quarter)
{
    const auto textOf = [&quarter](const QuarterPrestigeDefinition& level) {
        return FormatMultiplier(DPL::CityProductionDataProvider().GetCityProductionMultiplier(quarter, level));
    };
    const QuarterPrestigeDefinition& current = quarter.PrestigeDefinition();
    multiplierBeforeText->SetText(textOf(current));
    // Falling back to the current definition gives equal texts on both sides when there is no next
    // level.
    multiplierAfterText->SetText(textOf(_nextPrestigeDefinition ? *_nextPrestigeDefinition : current));
}

void PrestigeQuarterDetailsPopupPresenter::SetRequirements(const QuarterPrestigeDefinition& next)
{
    const IQuarterDataProvider& quarters = DPL::QuarterDataProvider();
    const LevelRequirement* requirement = quarters.GetRequiredLevelToBuild(next);
    // A definition without a level requirement counts as level 0.
    const int requiredLevel = requirement ? requirement->Min : 0;
    const std::vector<ResourceVO>& costs = quarters.GetBuildCosts(next).Resources;
    // Only the first cost is shown, and as a positive number: a change of -500 reads 500, and an
    // empty list reads 0.
    const std::int64_t price = costs.empty() ? 0 : costs.front().Abs().Amount;

    prestigeRequirementsView->SetData(price, quarters.HasEnoughCurrencyToBuild(next), requiredLevel,
                                      DPL::PlayerProfileDataProvider().HasRequiredPlayerLevel(requiredLevel));
}

void PrestigeQuarterDetailsPopupPresenter::OnPrestigeButtonClicked()
{
    // The action runs before Close() because its parameters come from the popup's data.
    _actionLocator->PrestigeQuarterAction->Execute(
        {_nextPrestigeDefinition, UiData().Quarter, DPL::CitiesDataProvider().GetDefaultCity()});
    Close();
}

} // namespace Zavrinto::Game
