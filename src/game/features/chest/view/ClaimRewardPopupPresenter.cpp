/*
 * Shows a set of rewards with one icon and one text, and decides on the claim where they go. The
 * data is checked and copied when the popup is filled, and the button then works on that copy.
 * Either route of the claim ends with the popup closed.
 */
#include "game/features/chest/view/ClaimRewardPopupPresenter.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/design/LocaHelper.h"
#include "game/features/chest/RewardUnboxingPresenterUiData.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/quests/IQuestlineDataProvider.h"
#include "game/features/resources/IResourceChangesService.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/shell/DPL.h"
#include "game/ui/icons/IconFactory.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "zavcore/logger/CoreLogger.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

void ClaimRewardPopupPresenter::OnLoaded()
{
    claimButton->OnClick.Add(this, &ClaimRewardPopupPresenter::Claim);
}

void ClaimRewardPopupPresenter::OnSetInitialData()
{
    // Without rewards there is nothing to draw or claim, so the popup logs an error and closes
    // before it touches the icon or the text.
    if (!HasUiData() || !UiData().ResourceChangesVO) {
        Core::CoreLogger::Error(LoggerGame::Game_Error,
                                "Tried to show a claim reward popup without a resource changes object.");
        Close();
        return;
    }
    _resourceChangesVO = *UiData().ResourceChangesVO;
    lootboxIcon->SetSprite(_iconFactory->GetResourceChangesIcon(_resourceChangesVO, IconSourceSize::Big));
    rewardText->SetText(LocaHelper::GetResourceChangesName(_resourceChangesVO));
}

void ClaimRewardPopupPresenter::Claim()
{
    // This reward skips the unboxing and is handled here, for the quarter selected at the moment
    // of the claim.
    if (DPL::QuestlineDataProvider().IsManagerUnlockOnlyReward(_resourceChangesVO)) {
        _resourceChangesService->Handle(_resourceChangesVO, DPL::CitiesDataProvider().SelectedQuarter());
    } else {
        // No chest is passed along, so OptionalChest stays null. Nothing is granted on this path,
        // since the unboxing popup does that itself.
        _uiService->OpenUi(UiViews::RewardUnboxingPopup, UiLayers::PortraitPopups,
                           RewardUnboxingPresenterUiData{.ResourceChanges = _resourceChangesVO});
    }
    Close();
}

} // namespace Zavrinto::Game
