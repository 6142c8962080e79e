/*
 * Announces a finished quarter and carries its completion through a second popup. The reward is
 * copied from the quarter's quest line when the data is set, then passed to the unboxing popup on
 * confirmation. This presenter closes right after that but keeps listening for closed popups. Once
 * the unboxing popup is reported closed, it triggers the return to the city and completes the
 * quarter.
 */
#include "game/ui/dialogs/quarter/QuarterCompletedPopupPresenter.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffect.h"
#include "game/design/definitions/ProcessDefinition.h"
#include "game/design/definitions/QuestlineDefinition.h"
#include "game/features/chest/RewardUnboxingPresenterUiData.h"
#include "game/features/quarter/IQuarterService.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/integration/localization/Loca.h"
#include "game/shell/DPL.h"
#include "game/shell/GameStateChart.h"
#include "game/ui/icons/IconFactory.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/widgets/DefaultButton.h"
#include "modules/clock/IDateTimeProvider.h"

namespace Zavrinto::Game {

using namespace Engine;

void QuarterCompletedPopupPresenter::OnLoaded()
{
    confirmButton->OnClick.Add(this, &QuarterCompletedPopupPresenter::ClaimRewards);
}

void QuarterCompletedPopupPresenter::OnSetInitialData()
{
    const QuarterVO& quarter = Require(UiData().QuarterVO, "The completed quarter");
    const auto& questline = Require(quarter.PrestigeDefinition().QuestlineDefinition, "The quarter's quest line");
    // The chain runs from the quarter's current prestige level to its quest line, then to that
    // line's process and its finish. A gap in it is an error, since there would be no reward to
    // hand over.
    _resourceChanges = Require(questline.ProcessDefinition, "The quest line's process").Finish.ResourceChanges;

    namespace Keys = LocaKeys::Base::QuarterCompletePopup;
    lootboxIcon->SetSprite(_iconFactory->GetLootboxIcon(_resourceChanges.AssetId, IconSourceSize::Big));
    // Level 0 is the first construction and gets the completed headline; level 1 and above get the
    // prestiged one.
    headlineText->SetText(Loca::GetText(quarter.PrestigeLevel != 0 ? Keys::QuarterPrestiged : Keys::QuarterCompleted));
}

void QuarterCompletedPopupPresenter::OnEnable()
{
    animatedMessage->PlayAnimation();
}

void QuarterCompletedPopupPresenter::ClaimRewards()
{
    // Listening starts before the unboxing popup opens, so its closing cannot be missed. The
    // subscription has to survive the Close below, because the quarter is completed in that
    // handler.
    _uiService->UiClosed.Add(this, &QuarterCompletedPopupPresenter::OnRewardUnboxingPopupClosed);
    _uiService->OpenUi(UiViews::RewardUnboxingPopup, UiLayers::PortraitPopups,
                       RewardUnboxingPresenterUiData{.ResourceChanges = _resourceChanges});
    Close();
}

void QuarterCompletedPopupPresenter::OnRewardUnboxingPopupClosed(const Core::IUiDefinition& view,
                                                                 const Core::UiLayerDefinition& /*layer*/)
{
    // The event also reports other popups, so those are skipped and the subscription stays until
    // the unboxing popup itself closes.
    if (view != UiViews::RewardUnboxingPopup)
        return;

    _uiService->UiClosed.Remove(this, &QuarterCompletedPopupPresenter::OnRewardUnboxingPopupClosed);
    // In this order, the city is already on its way when it hears of the quarter to celebrate.
    _gameStateChart->TriggerEnterCityEvent();
    // Reads the popup's data after the popup has closed, so that data must still be held at this
    // point.
    _quarterService->CompleteQuarter(UiData().QuarterVO, DPL::DateTimeProvider().UtcNow());
}

} // namespace Zavrinto::Game
