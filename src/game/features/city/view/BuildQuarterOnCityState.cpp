/*
 * Plays the arrival of the selected quarter on the city map. Starting the activity clears the
 * pending request, closes the UI, locks the camera and launches a coroutine. That coroutine moves
 * the camera, hands the quarter to its view, and starts the animations of the decorations and the
 * construction sites. It waits for their computed length before it ends the show.
 */
#include "game/features/city/view/BuildQuarterOnCityState.h"

#include "engine/core/Exceptions.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/features/city/view/CityQuarterPresenter.h"
#include "game/features/city/view/CityStateChartModel.h"
#include "game/features/city/view/CityStateTweenHelper.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/view/QuarterView.h"
#include "game/shell/DPL.h"
#include "game/shell/GameStateChartModel.h"
#include "game/world/camera/CityCameraMessages.h"
#include "game/world/layout/CityGroupViewConfiguration.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/routines/ICoroutineService.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

using namespace Engine;
using namespace CityStateTweenHelper;

void BuildQuarterOnCityState::OnDoActivity()
{
    // Cleared before the show starts, so the same quarter isn't still pending when the show ends.
    _cityStateChartModel->PendingConstructTransitionQuarter = nullptr;
    _uiService->CloseAllUi();
    LockCamera();
    _coroutineService->StartCoroutine(ShowConstruction());
}

Routine BuildQuarterOnCityState::ShowConstruction()
{
    const auto& selected = Require(_gameStateChartModel->SelectedCityGroupViewConfiguration, "The quarter's layout");
    const QuarterDefinition& definition =
        Require(DPL::GameDefinitionDataProvider().Get<QuarterDefinition>(selected.CityGroupDefinitionId),
                "The quarter's definition");
    _messageHubService->Publish(
        QuarterCameraMessages::CenterQuarterMessage{.QuarterDefinition = &definition, .Instant = false});

    // The site lookup and both animations keep a copy of this handle, as they run on while this
    // routine waits.
    const Handle<QuarterView> view = &_cityQuarterPresenter->GetQuarterView(definition);
    const CityGroupViewConfiguration* layout = _cityQuarterPresenter->GetQuarterViewConfiguration(definition);

    view->UpdateQuarterVO(DPL::QuarterDataProvider().GetQuarter(definition), definition);
    _cityQuarterPresenter->RefreshQuarter(definition);

    // Without a layout there is nothing to animate, and the show ends without a wait.
    if (layout) {
        const QuarterBuildingAppearTween& config = _tweens->QuarterBuildingAppearTween;
        const Slots slots = SlotsOf(definition);
        // The sites wait for the decorations to finish. If the decorations take 1.5 seconds and
        // the buildings 2, the sites start after 1.5 and the routine waits 3.5.
        const float sitesDelay = DecorationsDuration(config, *layout);
        const auto siteOf = [view](BuildingSlotEnum slot) { return view->GetConstructionSite(slot); };
        // Neither animation is awaited, so only the delay passed to the second keeps them in
        // order.
        _coroutineService->StartCoroutine(AnimateDecorations(config, layout, view).OwnedBy(view.Get()));
        _coroutineService->StartCoroutine(AnimateBuildings(config, slots, siteOf, sitesDelay).OwnedBy(view.Get()));
        co_yield WaitForSeconds{sitesDelay + BuildingsDuration(config, slots)};
    }
    EndShow();
}

} // namespace Zavrinto::Game
