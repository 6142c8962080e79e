/*
 * Plays two parts of the show for a completed quarter. One redraws the quarter's surroundings,
 * lets its construction sites sink, then brings in the buildings and starts their rise. The other
 * loads an effect, hangs it below the quarter's view with the income multiplier on it, and removes
 * it after its clip. Both end on a wait of known length, so whoever waits for them goes on once
 * that time is over.
 */
#include "game/features/city/view/QuarterCompletionSequences.h"

#include "engine/core/Exceptions.h"
#include "game/features/building/view/BuildingView.h"
#include "game/features/city/view/CityQuarterPresenter.h"
#include "game/features/city/view/CityStateTweenHelper.h"
#include "game/features/city/view/QuarterRenovatedEffectView.h"
#include "game/features/production/ICityProductionDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quarter/view/QuarterView.h"
#include "game/integration/localization/LocaMultiplier.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "zavcore/logger/CoreLogger.h"
#include "zavcore/routines/ICoroutineService.h"

namespace Zavrinto::Game {

using namespace Engine;
using namespace CityStateTweenHelper;

Routine ReplaceConstructionSiteWithBuildingSequence::PlaySequence(QuarterPtr quarter)
{
    const QuarterDefinition& definition = *quarter->QuarterDefinition;
    const Handle<QuarterView> view = &_cityQuarterPresenter->GetQuarterView(definition);
    const auto& layout =
        Require(_cityQuarterPresenter->GetQuarterViewConfiguration(definition), "The quarter's layout");
    _cityQuarterPresenter->RefreshConstructionSites(*view, layout);
    _cityQuarterPresenter->RefreshDecorations(*view, CityGroupMode::City);
    _cityQuarterPresenter->UpdateTerrain(quarter.get(), definition);

    const Slots slots = SlotsOf(definition);
    co_yield WaitForSeconds{_tweens->QuarterBuildingHideTween.WaitBeforeHideDuration};
    co_yield HideBuildings(_tweens->QuarterBuildingHideTween, view, slots);

    // The buildings are brought in only after the hiding routine has been waited for, and before
    // the getter below is asked for them.
    _cityQuarterPresenter->RefreshBuildings(*view, layout);
    // Holds its own copy of the view's handle, because the routine that calls it can run on after
    // this one. Null tells that routine to look again in a later frame.
    const auto buildingOf = [view](BuildingSlotEnum slot) {
        const BuildingView* building = view->GetBuildingView(slot);
        return building ? &building->Object() : nullptr;
    };
    const QuarterBuildingAppearTween& config = _tweens->QuarterBuildingAppearTween;
    // Owned by the view, not by this sequence, which goes away with the show. It is not waited
    // for: the length of this part comes from the computed duration below, whenever the graphics
    // turn up.
    _coroutineService->StartCoroutine(AnimateBuildings(config, slots, buildingOf, 0).OwnedBy(view.Get()));
    co_yield WaitForSeconds{BuildingsDuration(config, slots)};
}

std::string RenovatedQuarterUIEffectSequence::MultiplierText(double multiplier)
{
    return "x" + FormatMultiplier(multiplier);
}

Routine RenovatedQuarterUIEffectSequence::PlaySequence(QuarterPtr quarter)
{
    // Level 0 is a first completion, not a renovation, so nothing is loaded and this part ends at
    // once.
    if (quarter->PrestigeLevel == 0)
        co_return;

    const AssetReference reference = _uiTemplatesCatalogue->RenovatedQuarterEffect;
    const auto load = Assets::Instance().LoadAsync<Template>(reference.Address);
    co_yield load;
    // A failed load ends only this part. The other sequences still play, and the reward is still
    // granted.
    if (!load->Result) {
        Core::CoreLogger::ErrorFormat(LoggerGame::Game_Error, this,
                                      "Could not find renovate effect template for reference: {0}", reference.Address);
        co_return;
    }

    const Handle<QuarterView> view = &_cityQuarterPresenter->GetQuarterView(*quarter->QuarterDefinition);
    const Handle<SceneObject> instance = &load->Result->Instantiate(view->Object());
    auto& effect = Require(instance->GetComponent<QuarterRenovatedEffectView>(), "The renovation effect's view");
    effect.SetMultiplayerText(MultiplierText(
        DPL::CityProductionDataProvider().GetCityProductionMultiplier(*quarter, quarter->PrestigeDefinition())));
    effect.Play();
    co_yield WaitForSeconds{effect.GetClipDuration()};
    // The handle is asked again after the wait, since the instance may have gone together with the
    // quarter's view.
    if (instance)
        instance->Destroy();
}

} // namespace Zavrinto::Game
