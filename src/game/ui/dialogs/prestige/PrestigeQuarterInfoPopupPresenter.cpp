/*
 * Presents the next prestige level of a quarter with stars, reward, cost and income multiplier,
 * and starts the prestige on a click. OnSetInitialData finds the next definition and closes the
 * popup if there is none; otherwise InitializeUi fills the widgets from it. The check that enables
 * the button and the click itself build their parameters through the same method, so both ask
 * about the same prestige.
 */
#include "game/ui/dialogs/prestige/PrestigeQuarterInfoPopupPresenter.h"

#include "engine/animation/UiAnimated.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/design/definitions/QuarterComponents.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/production/ICityProductionDataProvider.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/PrestigeQuarterAction.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/integration/localization/Loca.h"
#include "game/integration/localization/LocaMultiplier.h"
#include "game/shell/DPL.h"
#include "game/ui/dialogs/quarter/ConstructionReward.h"
#include "game/ui/tooltips/TooltipSource.h"
#include "game/ui/widgets/DefaultButton.h"
#include "game/ui/widgets/ResourceItemView.h"

namespace Zavrinto::Game {

using namespace Engine;

void PrestigeQuarterInfoPopupPresenter::OnSetInitialData()
{
    const QuarterPtr quarter = HasUiData() ? UiData().Quarter : nullptr;
    _nextPrestigeDefinition = quarter ? quarter->GetNextPrestigeDefinition() : nullptr;
    // One test covers three cases: no popup data, no quarter in it, and a quarter without a
    // further level. The methods below can therefore use the pointer unchecked.
    if (!_nextPrestigeDefinition) {
        Close();
        return;
    }
    InitializeUi(*quarter);
}

void PrestigeQuarterInfoPopupPresenter::OnOpened()
{
    UiPresenterKestro::OnOpened();
    prestigeButton->OnClick.Add(this, &PrestigeQuarterInfoPopupPresenter::OnPrestigeButtonClicked);
}

void PrestigeQuarterInfoPopupPresenter::OnClosing()
{
    UiPresenterKestro::OnClosing();
    prestigeButton->OnClick.Clear();
}

void PrestigeQuarterInfoPopupPresenter::InitializeUi(const QuarterVO& quarter)
{
    SetPrestigeLevelStars(quarter.PrestigeLevel);
    ShowConstructionReward(*resourceRewardView, *_nextPrestigeDefinition);
    ShowCost();
    ShowMultiplier(quarter);
    prestigeButton->SetInteractable(_actionLocator->PrestigeQuarterAction->CanExecute(PrestigeActionParams()), true);
}

void PrestigeQuarterInfoPopupPresenter::SetPrestigeLevelStars(int currentPrestigeLevel)
{
    // The blink loops endlessly, so an earlier one has to be stopped before the stars are set
    // anew.
    _starFadeTween.Kill();
    // There is one star fewer than the maximum level, and prestigeLevelStars needs at least that
    // many entries. With a maximum of 5 and a current level of 2, stars 0 to 2 are shown, star 2
    // blinks and star 3 is hidden. At level 4 all four are shown and none blinks.
    for (int index = 0; index < DPL::QuarterDataProvider().MaxPrestigeLevel() - 1; ++index) {
        Image& star = *prestigeLevelStars.at(index);
        // A blink stopped halfway leaves its star partly transparent, so the alpha is restored
        // first.
        star.SetAlpha(1);
        star.Object().SetActive(index <= currentPrestigeLevel);
        if (index == currentPrestigeLevel)
            Blink(star);
    }
}

void PrestigeQuarterInfoPopupPresenter::Blink(Image& star)
{
    // The configured time covers a whole blink: 1.2 seconds give 0.6 for fading out and 0.6 for
    // fading back in.
    const float half = unlockingStarFadeTime / 2;
    _starFadeTween = Sequence(star)
                         .Append(Tweens::Fade(star, 0, half))
                         .Append(Tweens::Fade(star, 1, half))
                         .SetLoops(Tween::Endless)
                         .SetEase(starTweenEase);
}

void PrestigeQuarterInfoPopupPresenter::ShowCost()
{
    const auto& construction =
        Require(_nextPrestigeDefinition->GetComponent<ConstructionDefinition>(), "The next level's construction");
    // Experience is skipped, so the view shows the first other resource that the start of
    // construction changes. If there is none, the definition is null and the view is hidden.
    const ResourceVO cost = construction.Start.ResourceChanges.GetFirstResourceThatIsNotXp();
    costRewardView->SetVisibility(cost.ResourceDefinition != nullptr);
    if (!cost.ResourceDefinition)
        return;

    // The owned amount goes along with the cost so that the view has both figures to work with.
    const ResourceVO owned = DPL::ResourceDataProvider().GetResource(*cost.ResourceDefinition);
    costRewardView->SetData(cost, owned, ResourceItemView::DisplayStyle::ShowCost);
}

void PrestigeQuarterInfoPopupPresenter::ShowMultiplier(const QuarterVO& quarter)
{
    const double multiplier =
        DPL::CityProductionDataProvider().GetCityProductionMultiplier(quarter, *_nextPrestigeDefinition);
    // The sign is added here, in front of the formatted number.
    cityCurrencyMultiplier->SetText("x" + FormatMultiplier(multiplier));

    namespace Keys = LocaKeys::Base::RewardDescriptions;
    cityCurrencyMultiplierTooltip->Init(Loca::GetText(Keys::CityCurrencyMultiplierHeadline),
                                        Loca::GetText(Keys::CityCurrencyMultiplierDescription));
}

// Reads the quarter from the popup's data without a check, so it may be called only after
// OnSetInitialData has accepted that data.
PrestigeQuarterActionParams PrestigeQuarterInfoPopupPresenter::PrestigeActionParams() const
{
    return {_nextPrestigeDefinition, UiData().Quarter, DPL::CitiesDataProvider().GetDefaultCity()};
}

void PrestigeQuarterInfoPopupPresenter::OnPrestigeButtonClicked()
{
    // Executes first, since the parameters are read from the popup's data, which is still in use
    // until the popup closes.
    _actionLocator->PrestigeQuarterAction->Execute(PrestigeActionParams());
    Close();
}

} // namespace Zavrinto::Game
