/*
 * Keeps the city's quarter bubbles up to date and carries out their taps. Messages, a one-second
 * tick and the initial data all lead to RefreshViews, which gives a bubble to each placeholder
 * whose required quarter is built. RefreshView then puts together the anchor, the flags and the
 * three actions, and hands them to the pooled overlay. Build and prestige taps check what stands
 * in the way and open a popup, while a collect tap runs its action directly. Closing returns the
 * bubbles and ends the tick.
 */
#include "game/ui/overlays/city/QuarterOverlayPresenter.h"

#include "engine/ui/RectTransform.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/design/definitions/Requirements.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/city/view/CityQuarterPresenter.h"
#include "game/features/player/PlayerProfileMessages.h"
#include "game/features/quarter/BuildQuarterAction.h"
#include "game/features/quarter/CollectProductionFromQuarterAction.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/PrestigeQuarterPopupUiData.h"
#include "game/features/quarter/QuarterBuildPopupUiData.h"
#include "game/features/quarter/QuarterLevelLockedPopupUiData.h"
#include "game/features/quarter/QuarterMessages.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/resources/ResourceMessages.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/services/LoadingMessages.h"
#include "game/world/camera/CityCameraMessages.h"
#include "game/world/layout/CityGroupPlaceholders.h"
#include "modules/camera/CameraController.h"
#include "modules/clock/IDateTimeProvider.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

using namespace Engine;

void QuarterOverlayPresenter::OnOpened()
{
    UiPresenterKestro::OnOpened();

    constexpr auto Refresh = &QuarterOverlayPresenter::RefreshViews;
    Subscribe<QuarterMessages::QuarterUpdatedMessage>(this, Refresh);
    Subscribe<LoadingMessages::SwitchStateUiClosedMessage>(this, Refresh);
    Subscribe<CityCameraMessages::CameraModeSwitched>(this, Refresh);
    Subscribe<PlayerProfileMessages::PlayerLevelChangedMessage>(this, Refresh);
    Subscribe<ResourceMessages::ResourceUpdatedMessage>(this, Refresh);
    // The same object, method and trigger are named again in OnClosed to end this subscription, so
    // the two calls must be changed together.
    _tickProvider->Subscribe({this, Refresh}, ViewUpdateTrigger);
}

void QuarterOverlayPresenter::OnSetInitialData()
{
    _isInitialized = true;
    RefreshViews();
}

void QuarterOverlayPresenter::OnClosed()
{
    UiPresenterKestro::OnClosed();
    _views.RemoveAllViews();
    _tickProvider->Unsubscribe({this, &QuarterOverlayPresenter::RefreshViews}, ViewUpdateTrigger);
    // A message or tick that comes before the next initial data then finds the presenter
    // uninitialized and shows nothing.
    _isInitialized = false;
}

void QuarterOverlayPresenter::RefreshViews()
{
    // The initialized flag is tested before UiData, which has nothing to give until the initial
    // data is set. Any failed test takes all bubbles down, and a later refresh puts them up again.
    if (!_isInitialized || !Visible() || !DPL::CitiesDataProvider().IsInCityMode() || !UiData().CityQuarterPresenter) {
        _views.RemoveAllViews();
        return;
    }

    for (const auto& placeholder : UiData().CityQuarterPresenter->GetQuarterPlaceholders()) {
        const QuarterDefinition* definition = placeholder->QuarterDefinition();
        if (definition && DPL::QuarterDataProvider().IsRequiredQuarterBuilt(*definition))
            RefreshView(*definition);
    }
}

void QuarterOverlayPresenter::RefreshView(const QuarterDefinition& definition)
{
    // Null when the quarter has not been built. FlagsOf allows for that, and so the bubble can
    // still offer to build.
    const QuarterPtr quarter = DPL::QuarterDataProvider().GetQuarter(definition);
    const Vector3 center = UiData().CityQuarterPresenter->GetQuarterCenterPosition(definition);
    const OverlayAnchor anchor{center + IsoForward(worldUnitOffsetToQuarterCenter), &RectTransform::Of(Object()),
                               UiData().CameraController};
    // The quarter is captured by value and so stays valid for a later tap, but the definition is
    // captured by reference and must outlive the bubble's buttons. Each refresh hands over new
    // callbacks, so a quarter built since the last one replaces the null captured earlier.
    const QuarterOverlay::Actions actions{
        .Build = {this, [this, &definition] { BuildQuarter(definition); }},
        .Prestige = {this, [this, quarter, &definition] { PrestigeQuarter(quarter, definition); }},
        .Collect = {this, [this, quarter] { CollectProduction(quarter); }},
    };
    _views.GetOrCreate(definition.DefinitionId, quarterOverlayTemplate, Object())
        .Show(anchor, FlagsOf(definition, quarter.get()), definition, actions);
}

QuarterOverlay::Flags QuarterOverlayPresenter::FlagsOf(const QuarterDefinition& definition,
                                                       const QuarterVO* quarter) const
{
    const CityPtr city = DPL::CitiesDataProvider().GetDefaultCity();
    // An unbuilt quarter is neither built, current nor collectable, since the null test comes
    // first in each. One under construction is both built and current, because its record exists
    // before IsComplete is true.
    return {
        .IsLocked = !_actionLocator->BuildQuarterAction->CanExecute({&definition, city}),
        .CanPrestige = DPL::QuarterDataProvider().ShouldPrestigeUpgradeBubbleShow(quarter),
        .CanCollectIncome = quarter && quarter->IsProductionCollectable(DPL::DateTimeProvider().UtcNow()),
        .IsBuilt = quarter != nullptr,
        .IsCurrentQuarter = quarter && !quarter->IsComplete(),
    };
}

// The checks run from the most specific obstacle to the most general: first the player's level,
// then another unfinished quarter, and only then the build popup. A player who fails both is told
// about the level alone.
void QuarterOverlayPresenter::BuildQuarter(const QuarterDefinition& definition)
{
    if (definition.QuarterPrestigeDefinitions.empty())
        return;

    const IQuarterDataProvider& quarters = DPL::QuarterDataProvider();
    // The first entry stands for the initial build, which is why an empty list has to return
    // before this line.
    const QuarterPrestigeDefinition& firstLevel = *definition.QuarterPrestigeDefinitions.front();
    if (!quarters.IsLevelEnoughToBuild(firstLevel)) {
        const int level = Require(quarters.GetRequiredLevelToBuild(firstLevel), "The level requirement").Min;
        _uiService->OpenUi(
            UiViews::QuarterLevelLockedPopup, UiLayers::PortraitPopups,
            QuarterLevelLockedPopupUiData{.RequirementLevel = level, .QuarterCategory = definition.GetCategory()});
        return;
    }
    if (CheckAndOpenLockedPopup())
        return;

    _uiService->OpenUi(UiViews::QuarterBuildPopup, UiLayers::PortraitPopups,
                       QuarterBuildPopupUiData{.QuarterDefinition = &definition});
}

void QuarterOverlayPresenter::PrestigeQuarter(const QuarterPtr& quarter, const QuarterDefinition& definition)
{
    if (CheckAndOpenLockedPopup())
        return;

    // UiData is read at the time of the tap, not captured with the action, so the layout comes
    // from the map then in use.
    const auto* layout = UiData().CityQuarterPresenter->GetQuarterViewConfiguration(definition);
    _uiService->OpenUi(UiViews::PrestigeQuarterInfoPopup, UiLayers::PortraitPopups,
                       PrestigeQuarterInfoPopupUiData{.Quarter = quarter, .CityGroupViewConfiguration = layout});
}

void QuarterOverlayPresenter::CollectProduction(const QuarterPtr& quarter)
{
    _actionLocator->CollectProductionFromQuarterAction->Execute({quarter, DPL::CitiesDataProvider().SelectedCity()});
}

// Returns true when some quarter is still unfinished, after telling the player so with a popup.
// The caller must then stop, or a second popup would open over the first.
bool QuarterOverlayPresenter::CheckAndOpenLockedPopup()
{
    if (!DPL::QuarterDataProvider().GetNotCompletedQuarter())
        return false;

    _uiService->OpenUi(UiViews::QuarterLockedPopup, UiLayers::PortraitPopups);
    return true;
}

} // namespace Zavrinto::Game
