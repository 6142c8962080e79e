/*
 * Builds the cards that reveal a reward, one for plain resources and one for managers. Both fill a
 * front face and pass it to CardAround, which adds the paper, the back, the reveal motion and the
 * two flip clips. Reveal and flip act on separate nested nodes, so their scales multiply instead
 * of overwriting each other. The flips are made after the tree is built, since they need the
 * player that Into has bound by then.
 */
#include "content/views/RewardCards.h"

#include "content/theme/Elements.h"
#include "content/views/ManagerElements.h"
#include "engine/animation/AnimationPlayer.h"
#include "game/features/chest/view/ManagerCardRewardCardView.h"
#include "game/features/managers/view/ManagerProfileView.h"
#include "game/features/managers/view/ManagerProgressBarView.h"
#include "game/ui/widgets/SimpleUiAnimation.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

using Support = SimpleUiAnimation::Support;

// Length of a whole turn; the sides change at half of it, after 0.18 seconds.
constexpr float FlipSeconds = 0.36f;
constexpr float RiseHeight = 480;

// The reveal for a card that is already in place: a short swell with a wobble.
void Swell(SimpleUiAnimation& motion)
{
    motion.support = Support::Scale | Support::RotationZ;
    motion.duration = 0.35f;
    // On the curve, 0 stands for startScale and 1 for scale. The card peaks at 1.15 after 0.4 *
    // 0.35 = 0.14 seconds and ends at 1 again.
    motion.startScale = Vector2(1);
    motion.scale = Vector2(1.15f);
    motion.normalizedScaleCurveX = {{0, 0}, {0.4f, 1}, {1, 0}};
    motion.rotationZ = 6;
    // Multiplied by the 6 above: it leans to 6, swings back to -3.6 and ends upright.
    motion.normalizedRotationCurveZ = {{0, 0}, {0.3f, 1}, {0.65f, -0.6f}, {1, 0}};
}

// The reveal for a card that comes up from below, growing and straightening on the way.
void Rise(SimpleUiAnimation& motion)
{
    motion.support = Support::Scale | Support::RotationZ | Support::PositionY;
    motion.duration = 0.5f;
    motion.scale = Vector2(1);
    motion.normalizedScaleCurveX = {{0, 0}, {0.7f, 1.1f}, {1, 1}};
    // Starts 480 below and travels 480, so it ends exactly where the layout wants it. OutBack
    // carries it a little past that point first.
    motion.startPosition = {0, -RiseHeight};
    motion.distance = {0, RiseHeight};
    motion.normalizedDistanceCurveY = AnimationCurve::Eased(Ease::OutBack);
    motion.rotationZ = 20;
    // Starts tilted by 20, passes -4 at 0.7 of the time and ends at 0. The curve has to end at 0,
    // or the card would rest askew.
    motion.normalizedRotationCurveZ = {{0, 1}, {0.7f, -0.2f}, {1, 0}};
}

AnimationClip Flip(std::string name, RewardCardView& card, bool toBack)
{
    AnimationClip clip(std::move(name));
    // The width shrinks to 0 and grows back. The event swaps the sides at 0.18 seconds, when the
    // card is edge-on and the change can't be seen.
    clip.Track(Animated::ScaleX(card.animationComponent->Object()),
               {{0, 1}, {FlipSeconds / 2, 0, Ease::InQuad}, {FlipSeconds, 1, Ease::OutBack}})
        .Event(FlipSeconds / 2, {&card, [&card, toBack] { card.UpdateRewardCardSide(toBack); }});
    // The player gets the clip, and the caller keeps the returned one on the card to start it by.
    card.animationComponent->AddClip(clip);
    return clip;
}

Element BackSide()
{
    return Shape({.Fill = Theme::Purple, .Lip = 8, .Rim = 8, .Shadow = 14, .Gloss = true})
        .Named("Back")
        .Fill()
        .Add(Icon(Shapes::Rays(), 250).Colored(Theme::White.WithAlpha(0.5f)).Pin(Anchor::Center),
             Icon(Shapes::Star(), 130).Colored(Theme::Gold).Pin(Anchor::Center));
}

Element Name(RewardCardView& card)
{
    return Label().Named("Name").FontSize(34).Into(card.resourceName);
}

/// The layout places the card, "Motion" reveals it, and "Sides" turns it over.
Element CardAround(RewardCardView& card, const Element& front, float scale, CardReveal reveal)
{
    const Element paper = Shape({.Fill = Theme::Cream, .Lip = 8, .Rim = 6, .RimColor = Theme::Gold, .Shadow = 14});
    // The back starts hidden, so a card begins face up. Paper and front are bound apart from it,
    // which lets a turn switch them separately.
    const Element sides = Node(paper.Named("Paper").Fill().Into(card.rewardCardBackground),
                               front.Named("Front").Fill().Into(card.rewardContainer),
                               BackSide().Hidden().Into(card.rewardCardBackgroundBackwards))
                              .Named("Sides")
                              .Fill()
                              .With<AnimationPlayer>()
                              .Into(card.animationComponent);
    const auto animate = [reveal](SimpleUiAnimation& motion) {
        // A card that moves on to another list stays as it is.
        motion.setOnStart = false;
        // Swell and Rise set a scale curve for X alone; the locked scale makes the height follow
        // it.
        motion.scaleLocked = true;
        (reveal == CardReveal::Rises ? Rise : Swell)(motion);
    };
    // Flip reads card.animationComponent, which is empty until the tree is built, so this is
    // passed to Do instead of being called here.
    const auto addFlips = [&card](SceneObject&) {
        card.flipRewardCardToFrontAnimation = Flip("FlipToFront", card, false);
        card.flipRewardCardToBackAnimation = Flip("FlipToBack", card, true);
    };
    const Element motion = Node(sides).Named("Motion").Fill().With<SimpleUiAnimation>(animate).Into(card.uiAnimation);
    // Scaled changes how large the card is drawn, so the outer node claims the scaled size for the
    // layout. At a scale of 0.5 it takes half of RewardCardSize each way, and neighbours close up
    // to match.
    return Node(Node(motion).Size(RewardCardSize.x, RewardCardSize.y).Pin(Anchor::Center).Scaled(scale))
        .Size(RewardCardSize.x * scale, RewardCardSize.y * scale)
        .PassThrough()
        .Do(addFlips);
}

} // namespace

Element RewardCard(float scale, CardReveal reveal)
{
    return Widget<RewardCardView>([=](RewardCardView& card) {
        // The picture ends 18 + 232 = 250 below the top and the texts start at 252. The amount
        // label is its own container, so hiding the container hides the number.
        const Element front =
            Node(Shape(Theme::Flat(Theme::Haze, 24))
                     .Size(244, 232)
                     .Pin(Anchor::Top, {0, -18})
                     .Add(Icon(Shapes::Rays(), 232).Pin(Anchor::Center), Icon(170).Pin(Anchor::Center).Into(card.icon)),
                 Column(Name(card).Wrapped().Grow().MaxHeight(92), Label()
                                                                       .Named("Amount")
                                                                       .FontSize(Theme::HeadingText)
                                                                       .Height(58)
                                                                       .Into(card.amountText)
                                                                       .Into(card.amountContainer))
                     .Gap(0)
                     .Fill(14, 252, 14, 16));
        return CardAround(card, front, scale, reveal).Named("RewardCard");
    });
}

Element ManagerRewardCard(float scale, CardReveal reveal)
{
    return Widget<ManagerCardRewardCardView>([=](ManagerCardRewardCardView& card) {
        card.countAnimationDuration = 0.7f;
        card.countAnimationOverlap = 0.1f;
        // A manager has no separate icon, so the card's icon field points to the portrait. Code
        // that knows just a RewardCardView then still sets the right picture.
        const auto portraitIsTheIcon = [&card](ManagerProfileView& profile) { card.icon = profile.portrait; };
        // Here the container is the green pill around the number, so hiding it removes both.
        const Element amount =
            Stack(Label().FontSize(38).Outlined(Theme::Deepened(Theme::Green, 1)).Into(card.amountText))
                .Named("Amount")
                .Background({.Fill = Theme::Green, .Radius = Theme::FullRadius, .Rim = 4})
                .Padding(16, 0)
                .Height(58);
        const Element front =
            Node(ManagerPortrait(196)
                     .Pin(Anchor::Top, {0, -20})
                     .Into(card.managerProfileView)
                     .Edit<ManagerProfileView>(portraitIsTheIcon),
                 amount.Pin(Anchor::TopRight, {6, 8}).Into(card.amountContainer),
                 Name(card).Size(252, 44).Pin(Anchor::Top, {0, -256}),
                 ManagerLevelBar(46).Width(244).Pin(Anchor::Bottom, {0, 18}).Into(card.managerProgressBarView));
        return CardAround(card, front, scale, reveal).Named("ManagerRewardCard");
    });
}

} // namespace Zavrinto::Content
