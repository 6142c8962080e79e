/*
 * Builds the dialog for a new player level: a star with the level, a bar of experience, a row of
 * rewards and the button that claims the level. The tree comes first, because the animation needs
 * the built star and bar. Then the player with its clip, the template of a reward card and the
 * timings are set on the presenter.
 */
#include "content/views/PlayerLevelViews.h"

#include "content/theme/Elements.h"
#include "content/views/CityElements.h"
#include "content/views/RewardCards.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/ui/controls/Slider.h"
#include "game/ui/dialogs/player_level/PlayerLevelPopupPresenter.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

/// Three cards fit side by side.
constexpr float CardScale = 0.86f;

// Each key holds a time, a value and sometimes an easing. Every track begins and ends at rest,
// with scale 1 or angle 0, so playing the clip again causes no jump. The star swells to 1.35 at
// 0.18 and is back at 0.7, when the longest track ends.
AnimationClip Cheer(SceneObject& star, SceneObject& bar)
{
    return AnimationClip("LevelUp")
        .Track(Animated::Scale(star), {{0, 1}, {0.18f, 1.35f, Ease::OutQuad}, {0.7f, 1, Ease::OutBounce}})
        .Track(Animated::Angle(star), {{0, 0}, {0.15f, 12}, {0.35f, -9}, {0.55f, 0}})
        .Track(Animated::Scale(bar), {{0, 1}, {0.15f, 1.06f}, {0.4f, 1}});
}

void BuildPlayerLevel(SceneObject& root)
{
    namespace Texts = LocaKeys::Base::PlayerLevelUpPopup;
    // A local handle for the star's object, since the presenter's field for the same element takes
    // the level text. It is filled while Dialog runs.
    Handle<SceneObject> star;
    auto& popup = Dialog<PlayerLevelPopupPresenter>(root, [&](auto& view) {
        return Column(Title(Texts::Headline, Theme::Blue), CloseButton().Into(view.closeButton),
                      Column(Stack(Sunburst(460, Theme::Sky), LevelStar(280).Into(star).Into(view.levelText)),
                             Bar(Theme::Blue, 68).Named("XpBar").Into(view.xpProgressBar).Into(view.xpText),
                             Row(Label("Base.PlayerLevelUpPopup.Rewards").Pin(Anchor::Top, {0, -20}))
                                 .Named("Rewards")
                                 .Background(Theme::Well)
                                 .Padding(Theme::SmallGap, 84, Theme::SmallGap, Theme::Gap)
                                 .Gap(18)
                                 .Height(RewardCardSize.y * CardScale + 108)
                                 .Grow()
                                 .Into(view.spawnRewardContainer))
                          .Into(view.content),
                      BuyButton(Texts::LevelUpButton).Named("LevelUpButton").MinWidth(480).Into(view.levelUpBtn),
                      Paragraph().Named("Hint").FontSize(36).MinHeight(90).Into(view.descriptionText),
                      Node()
                          .Named("GrantedRewards")
                          .Straddle(Anchor::Top, {0, 220})
                          .PassThrough()
                          .Into(view.grantedRewardsContainer))
            .Into(view.rootContent);
    });

    popup.progressBarAnimation = &root.AddComponent<AnimationPlayer>();
    // Both objects are dereferenced here, so this cannot move ahead of the call of Dialog.
    popup.progressBarAnimation->SetClip(Cheer(*star, popup.xpProgressBar->Object()));
    // The same scale sets the height of the rewards row, so change it through CardScale to keep
    // cards and row in step.
    popup.rewardCardTemplate = MakeTemplate("LevelRewardCard", RewardCard(CardScale));
    popup.xpCounterTweenDurationSeconds = 0.9f;
    popup.xpUpdateAnimationDelaySeconds = 0.05f;
    popup.rewardAnimationGapSeconds = 0.25f;
}

} // namespace

void RegisterPlayerLevelViews()
{
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::PlayerLevelPopup, BuildPlayerLevel);
}

} // namespace Zavrinto::Content
