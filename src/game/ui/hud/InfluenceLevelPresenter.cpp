/*
 * Shows the player's level, fills the experience bar and runs an animation while a level-up is
 * within reach. UpdateLevel stores the level, sets the bar's range and then calls UpdateXp for the
 * fill; it runs on enabling and on level changes. UpdateXp also runs alone, as the callback given
 * to the loot feedback, and relies on the level and range that UpdateLevel left behind.
 */
#include "game/ui/hud/InfluenceLevelPresenter.h"

#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "game/design/DesignIds.h"
#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/features/player/PlayerProfileMessages.h"
#include "game/shell/DPL.h"
#include "game/ui/hud/PlayerLevelHudTopPanelAnimationView.h"
#include "game/ui/loot/LootFeedbackRegistrationComponent.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/widgets/DefaultButton.h"

namespace Zavrinto::Game {

void InfluenceLevelPresenter::Awake()
{
    xpLootFeedbackRegistrationComponent->Init({ResourceConstants::Xp}, 0, {this, &InfluenceLevelPresenter::UpdateXp});
}

void InfluenceLevelPresenter::OnEnable()
{
    // Catches up on level changes that came while the component was disabled and not subscribed.
    UpdateLevel();
    levelButton->OnClick.Add(this, &InfluenceLevelPresenter::OpenLevelPopup);
    messageHubService->Subscribe<PlayerProfileMessages::PlayerLevelChangedMessage>(
        this, &InfluenceLevelPresenter::UpdateLevel);
}

void InfluenceLevelPresenter::OnDisable()
{
    UnsubscribeAll();
    // The button may already be gone when the component is disabled.
    if (levelButton)
        levelButton->OnClick.RemoveAll(this);
}

void InfluenceLevelPresenter::UpdateLevel()
{
    const IPlayerProfileDataProvider& player = DPL::PlayerProfileDataProvider();
    xpProgressBar->SetMinValue(0);
    xpProgressBar->SetMaxValue(static_cast<float>(player.GetTotalXpNeededForNextLevel()));
    _currentLevel = player.GetPlayerLevel();
    levelText->SetText(std::to_string(_currentLevel));
    // Comes last, since on the last level the fill is taken from the maximum set above.
    UpdateXp();
}

void InfluenceLevelPresenter::UpdateXp()
{
    const IPlayerProfileDataProvider& player = DPL::PlayerProfileDataProvider();
    if (player.IsOnMaxLevel(_currentLevel)) {
        // The last level may ask for no experience, and a bar without a range shows as empty.
        xpProgressBar->SetMaxValue(std::max(xpProgressBar->MaxValue(), 1.0f));
        xpProgressBar->SetValue(xpProgressBar->MaxValue());
    } else {
        xpProgressBar->SetValue(static_cast<float>(player.GetPlayerXp()));
    }

    if (player.HasEnoughXpForLevelUp(_currentLevel))
        playerLevelHudTopPanelAnimationView->PlayAnimation();
    else
        playerLevelHudTopPanelAnimationView->StopAnimation();
}

void InfluenceLevelPresenter::OpenLevelPopup()
{
    _uiService->OpenUi(UiViews::PlayerLevelPopup, UiLayers::PortraitPopups);
}

} // namespace Zavrinto::Game
