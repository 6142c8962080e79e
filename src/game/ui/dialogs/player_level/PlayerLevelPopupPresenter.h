/*
 * Declares the level popup with its scene handles, its timing values and the state that its
 * animations share. The level fields are a copy of the profile, refreshed by UpdateLevel, and the
 * experience fields feed the running count. The cards, the tween and the routine handle are kept
 * so that a later update can take over or stop what an earlier one began.
 */
#pragma once

#include "engine/animation/Tween.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Template.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Engine {
class AnimationPlayer;
class RectTransform;
class Slider;
class Text;
} // namespace Engine

namespace Zavrinto::Core {
class ICoroutineService;
class UiPool;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

class ActionLocator;
class DefaultButton;
class RewardCardView;
struct ResourceVO;

/// Shows the player's level, the experience towards the next and its rewards, and has the button to level up.
class PlayerLevelPopupPresenter final : public UiPresenterKestro<> {
public:
    Engine::Handle<Engine::RectTransform> rootContent;
    Engine::Handle<Engine::RectTransform> content;
    Engine::Handle<DefaultButton> levelUpBtn;
    Engine::Handle<Engine::Text> xpText;
    Engine::Handle<Engine::Slider> xpProgressBar;
    Engine::Handle<Engine::Text> levelText;
    Engine::Handle<Engine::Text> descriptionText;
    Engine::Handle<Engine::AnimationPlayer> progressBarAnimation;
    Engine::Handle<Engine::SceneObject> spawnRewardContainer;
    /// Granted cards jump to its origin. It must not arrange its children.
    Engine::Handle<Engine::SceneObject> grantedRewardsContainer;
    Engine::Template rewardCardTemplate;
    float xpCounterTweenDurationSeconds = 0;
    float xpUpdateAnimationDelaySeconds = 0;
    // Used both between granted cards that leave and between new cards that are dealt.
    float rewardAnimationGapSeconds = 0;

private:
    using Cards = std::vector<Engine::Handle<RewardCardView>>;

    void OnOpening() override;
    void OnClosing() override;

    void OnLevelUpBtnClicked();
    void OnPlayerLevelChangedMessage();
    void UpdateLevel();
    void UpdateXp(float duration);
    void UpdateXpValue(std::int64_t shownXp);
    void UpdateButton();

    Engine::Routine PlayXpProgressBarAnimation();
    Engine::Routine AnimateCurrentRewards(Cards granted);
    void StartUpdateRewards(bool showInstantly);
    // Deals the cards for _currentLevel, either all at once or one per gap. Start it through
    // StartUpdateRewards, which stops an earlier deal first.
    Engine::Routine UpdateRewards(bool showInstantly);
    void RemoveRewardCards();
    RewardCardView& AddRewardCard(const ResourceVO& reward);

    Engine::Inject<ActionLocator> _actionLocator;
    Engine::Inject<Core::UiPool> _uiPool;
    Engine::Inject<Core::ICoroutineService> _coroutineService;
    int _currentLevel = 0;
    // The number on screen, which during a count lags behind the player's real experience.
    std::int64_t _shownXp = 0;
    std::int64_t _xpRequiredToLevelUp = 0;
    bool _isOnMaxLevel = false;
    // Set when a newly reached level lists the quarter unlock, and used up by OnClosing.
    bool _showNewQuartersOnClose = false;
    // The cards of the current deal, in the order they were added; a level-up moves them out to be
    // animated.
    Cards _currentRewards;
    Engine::Tween _xpCount;
    Engine::RoutineHandle _dealing;
};

} // namespace Zavrinto::Game
