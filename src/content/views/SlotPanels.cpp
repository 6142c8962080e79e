/*
 * Builds the panels that float around a building plot: the build plate, the production plate with
 * its collect and manager buttons, and the manager's appearances. SlotPanel gives them a common
 * frame, an outer object with a hidden child "Content", and the animations find their parts by
 * such names or by child position, so names and order are part of the contract. Clips are made
 * after the parts they move, since they take references to them. ManagerAnimationPanel needs a
 * finished production panel, because it reads that presenter's fields and hangs an effect on its
 * progress bar.
 */
#include "content/views/SlotPanels.h"

#include "content/sprites/Artwork.h"
#include "content/theme/Elements.h"
#include "content/theme/Painting.h"
#include "engine/animation/Animator.h"
#include "engine/animation/UiAnimated.h"
#include "game/features/building/view/BuildingCollectProductionPresenter.h"
#include "game/features/building/view/BuildingConstructPresenter.h"
#include "game/features/building/view/BuildingIdleCycleAnimationView.h"
#include "game/features/building/view/BuildingManagerPresenter.h"
#include "game/features/building/view/BuildingMilestoneReachedAnimationView.h"
#include "game/features/building/view/BuildingProductionPresenter.h"
#include "game/features/building/view/BuildingUiAnimationPresenter.h"
#include "game/features/building/view/BuildingVignetteEffectView.h"
#include "game/features/building/view/ManagerAnimationHandler.h"
#include "game/features/building/view/ManagerUpgradedAnimationView.h"
#include "game/features/building/view/ValueCountAnimationView.h"
#include "game/ui/widgets/EndlessProgressBar.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

// SlotPanel gives this to every panel it frames, so they all fade at the same pace.
constexpr float PanelFadeSeconds = 0.2f;
// Also sets the size of the painted sprite, at one and a half times the plate: 480 by 240. Its
// shape must stay 2 to 1, because PlateSprite paints on a sheet of 100 by 50.
constexpr Vector2 BuildPlateSize{320, 160};
// Painted at double size, 440 by 110. CostPlateSprite draws on 100 by 25, so the ratio of 4 to 1
// has to stay.
constexpr Vector2 CostPlateSize{220, 55};
// Inside the plate's padding 214 by 126 remain. The cycle bar of 44, a gap of 6 and the upgrade
// button of 74 need 124 of that height, so a taller bar or button needs a taller plate.
constexpr Vector2 ProductionPlateSize{348, 152};

// From the plot's left corner.
constexpr Vector2 ProductionPlatePosition{188, -122};
constexpr Vector2 CollectButtonPosition{100, 138};
// The button is 92 high and so reaches down to -40, just above the production plate, whose top
// edge is at -122 + 76 = -46.
constexpr Vector2 ManagerButtonPosition{318, 6};

/// Has no size: its children are placed around it.
Element Point(std::string name, Vector2 position = {0, 0})
{
    // With no size, all anchors of the node fall on one spot, so a child's offset is measured from
    // the point itself whichever anchor it uses.
    return Node().Named(std::move(name)).Size(0).Straddle(Anchor::Center, position);
}

/// The frame that every slot panel has: itself, and its child "Content".
Element SlotPanel(BuildingBasePresenter& panel, std::string name, const Element& content, Vector2 position = {0, 0})
{
    // The outer object stays active and carries the canvas group, and what is seen sits in
    // Content, which starts hidden until the panel is opened. The content's own name is replaced
    // by "Content", on which the path in AnimatePopUp relies.
    panel.fadeDuration = PanelFadeSeconds;
    return Point(std::move(name), position)
        .Opacity(1)
        .Into(panel.canvasGroup)
        .Into(panel.rectTransform)
        .Add(content.Named("Content").Hidden().Into(panel.container));
}

Element Around(const std::same_as<Element> auto&... children)
{
    // Accepts nothing but Elements; an argument of another type fails to compile.
    return Point("Content").Add(children...);
}

// Building.

SpritePtr PlateSprite(std::string_view name, Color color)
{
    // The layers are painted from back to front: a white outline, a darker body 1.6 further in,
    // the face, and a faint gloss. The face starts at 5.2 where the body starts at 1.6, so a dark
    // strip of 3.6 stays visible along one edge as the plate's lip. The colour is hidden inside
    // the callback, so a plate in another colour needs another name to be told apart.
    return SharedSprite(name, Vector2Int(BuildPlateSize * 1.5f), [color](Painting& sheet) {
        sheet.Fill(Figure::Box({0, 0}, {100, 50}, 12), Theme::White)
            .Fill(Figure::Box({1.6f, 1.6f}, {98.4f, 48.4f}, 10.4f), Theme::Deepened(color, 0.5f))
            .Fill(Figure::Box({1.6f, 5.2f}, {98.4f, 48.4f}, 10.4f), color, Theme::Deepened(color, 0.12f))
            .Fill(Figure::Box({4, 28}, {96, 46}, 8), Theme::White.WithAlpha(0.2f));
    });
}

SpritePtr CostPlateSprite(std::string_view name, Color color)
{
    // The radius of 12.5 is half the height of 25, which makes the ends fully round.
    return SharedSprite(name, Vector2Int(CostPlateSize * 2.0f), [color](Painting& sheet) {
        sheet.Fill(Figure::Box({0, 0}, {100, 25}, 12.5f), Theme::Deepened(color, 0.9f));
    });
}

Element BuildPlate(BuildingConstructPresenter& panel)
{
    // The cost plate has an image of its own, which must not catch taps, or a tap on the price
    // would miss the button around it.
    const Element cost = Row(Icon(Artwork::Cash(), 52), OutlinedLabel().Named("Cost").FontSize(40).Into(panel.costText))
                             .Named("CostPlate")
                             .With<Image>([](Image& image) { image.SetRaycastTarget(false); })
                             .Into(panel.costPlateBackground)
                             .Padding(14, 0)
                             .Gap(8)
                             .Size(CostPlateSize.x, CostPlateSize.y);
    // The image gets no sprite here, since the presenter holds one set for building and one for
    // prestige. Both icons straddle the upper edge and take no room in the column. Of the 160 in
    // height the padding leaves 112; the cost plate takes 55 and the gap 6, so 51 remain for the
    // name.
    const Element plate =
        Column(Icon(132).Straddle(Anchor::Top, {0, 42}).Into(panel.buildingCategory),
               Icon(Emoji("🛠️"), 64).Named("Prestige").Straddle(Anchor::TopRight, {-22, -2}).Into(panel.prestigeIcon),
               OutlinedLabel().Named("Name").FontSize(38).Into(panel.buildText), cost)
            .With<Image>()
            .Into(panel.plateBackground)
            .Padding(22, 24, 22, 24)
            .Gap(6)
            .Size(BuildPlateSize.x, BuildPlateSize.y);
    // The whole plate is the button, with a margin of 20 around it that also takes taps.
    return Clickable(plate)
        .Named("BuildPlate")
        .Touchable(20)
        .Straddle(Anchor::Center, {0, -50})
        .Into(panel.buyBuildingButton);
}

// Collecting and calling a manager.

/// Pops "Bg" up while the panel's flag is set. Shrunk to nothing, it is switched off and takes no taps.
void AnimatePopUp(Animator& animator, const char* flag)
{
    // The path is resolved from the animator's object, so the panel must be framed by SlotPanel
    // and have a point named "Bg". The object is used unchecked, so both names have to stay in
    // step with the panels.
    SceneObject& popUp = *animator.Object().Find("Content/Bg");
    const AnimatedValue<float> scale = Animated::Scale(popUp);
    // Sets the scale to 0 as well, so the next Appear grows from nothing.
    animator.AddState(AnimationClip("Hidden").Hide(popUp).Set(scale, 0)).GoTo("Appear", If::True(flag));
    animator.AddState(AnimationClip("Appear").Show(popUp).To(scale, 1, 0.28f, Ease::OutBack))
        .GoTo("Vanish", If::False(flag));
    // Jumps to 1.25 first and then shrinks to nothing within 0.12 seconds, a short swell before it
    // goes. It has no condition of its own: if the flag is set again meanwhile, the pop-up first
    // reaches Hidden and appears anew from there.
    animator.AddState(AnimationClip("Vanish").Track(scale, {{0, 1.25f}, {0.12f, 0, Ease::InQuad}})).Then("Hidden");
}

Element CollectPanel()
{
    return Widget<BuildingCollectProductionPresenter>([](BuildingCollectProductionPresenter& panel) {
        constexpr Theme::SurfaceStyle Style{
            .Fill = Theme::Gold, .Radius = Theme::FullRadius, .Lip = 8, .Rim = 7, .Shadow = 12};
        // The triangle is turned to point down at the building. Its centre is 68 below that of the
        // button, whose radius is 64, and it is 30 high, so its upper 11 lie under the button and
        // no gap shows. It is added before the button and is therefore drawn behind it.
        const Element tail = Picture(Shapes::Triangle(), 48, 30).Straddle(Anchor::Center, {0, -68}).Rotated(180);
        const Element button =
            Clickable(Stack(Icon(Artwork::Cash(), 92)).Background(Style).Padding(0, 0, 0, 6).Size(128))
                .Named("Collect")
                .Touchable(44)
                .Straddle(Anchor::Center)
                .Into(panel.collectButton);
        // The animator sits on the outer object and not on Bg, because the Hidden state switches
        // Bg off and an animator there would go off with it.
        return SlotPanel(panel, "BuildingIncome", Around(Point("Bg").Add(tail, button).Bobbing(10)),
                         CollectButtonPosition)
            .With<Animator>(
                [](Animator& animator) { AnimatePopUp(animator, BuildingCollectProductionPresenter::IsActiveParamId); })
            .Into(panel.animator);
    });
}

/// Nods while its button is saturated, which is when the manager can be hired.
void AnimateReadiness(Animator& animator)
{
    // Takes the button's first child, the manager's icon, so that must stay first in the stack.
    // Turning the icon alone leaves the round button still.
    SceneObject& card = animator.Object().Child(0);
    const AnimatedValue<float> angle = Animated::Angle(card);
    // Sets the angle back to 0, so a nod that is cut short does not leave the icon tilted.
    animator.AddState(AnimationClip("Waiting").Set(angle, 0)).When(If::False("IsSaturated"));
    // The swings die down from 14 to 8 degrees and end at 0.6 seconds. The last key holds the icon
    // still until 1.6, which gives a pause of one second before the loop starts again.
    animator
        .AddState(AnimationClip("Ready")
                      .Track(angle, {{0, 0}, {0.12f, 14}, {0.3f, -12}, {0.46f, 8}, {0.6f, 0}, {1.6f, 0}})
                      .Loop())
        .When(If::True("IsSaturated"));
}

Element ManagerPanel()
{
    // Two animators work side by side here: the one on the panel scales Bg when the button comes
    // and goes, and the one on the button turns the icon. They move different objects, so neither
    // overwrites the other.
    return Widget<BuildingManagerPresenter>([](BuildingManagerPresenter& panel) {
        constexpr Theme::SurfaceStyle Style{
            .Fill = Theme::Purple, .Radius = Theme::FullRadius, .Lip = 6, .Rim = 5, .Shadow = 8};
        const Element card = Icon(76).Touchable(22).Into(panel.managerIcon);
        const Element button = Clickable(Stack(card).Background(Style).Padding(0, 0, 0, 4).Size(92))
                                   .Named("Button")
                                   .Straddle(Anchor::Center)
                                   .With<Animator>(AnimateReadiness)
                                   .Into(panel.automateButton);
        return SlotPanel(panel, "BuildingAutomation", Around(Point("Bg").Add(button)), ManagerButtonPosition)
            .With<Animator>(
                [](Animator& animator) { AnimatePopUp(animator, BuildingManagerPresenter::IsActiveParamId); })
            .Into(panel.animator);
    });
}

// The production plate.

/// A bar's fill without its track, so that several can share one.
Element BarFill(Color color)
{
    // The image type is Filled, so the bar shows a part of its picture instead of being squeezed,
    // which would distort the round ends. The inset of 4 leaves the edge of the track visible
    // around it.
    return Widget<Slider>([color](Slider& slider) {
        return Shape({.Fill = color, .Radius = Theme::FullRadius, .Gloss = true})
            .Edit<Image>([](Image& image) { image.SetType(ImageType::Filled); })
            .Fill(4)
            .Into(slider.fillImage);
    });
}

Element BarLabel(std::string_view key = {})
{
    return Label(key).FontSize(Theme::SmallText).Outlined(Theme::Ink.Shaded(0.7f));
}

Element MilestoneBar(BuildingProductionPresenter& panel)
{
    // Reaches 5 beyond the bar on all sides. It is the first child and lies behind the track, so
    // it shows as a pulsing golden rim.
    const Element reachable = Shape(Theme::Pill(Theme::Gold)).Named("MilestoneReachable").Fill(-5).Pulsing(1.1f, 0.6f);
    const Element maxed = Stack(BarLabel(LocaKeys::Base::BuildingProductionOverlay::MaxMilestoneReached))
                              .Named("MaxLevel")
                              .Background({.Fill = Theme::Orange, .Radius = Theme::FullRadius, .Gloss = true})
                              .PassThrough();
    // The order is what makes the bar readable. The green preview lies under the blue milestone
    // fill, so it shows just where it is longer, as the progress that an upgrade would add. The
    // level text lies over both, and the plate for the highest level is last and covers them all
    // once it is shown.
    return Node(reachable.Hidden().Into(panel.milestoneReachableAnimation), Shape(Theme::Track).Fill(),
                BarFill(Theme::Green).Named("Preview").Into(panel.buildingLevelPreviewProgressBar),
                BarFill(Theme::Blue).Named("Milestone").Into(panel.buildingLevelMilestoneProgressBar),
                BarLabel().Named("Level").Fill(6, 0, 6, 2).Into(panel.buildingLevelText),
                maxed.Fill().Hidden().Into(panel.maxLevelReachedProgressBar))
        .Named("MilestoneBar")
        .Size(104, 42);
}

Element InfoColumn(BuildingProductionPresenter& panel)
{
    // Lets taps through, so a tap on the small sign still reaches the info button beneath it.
    const Element hint = Stack(Icon(Shapes::Info(), 20))
                             .Background({.Fill = Theme::Blue, .Radius = Theme::FullRadius, .Rim = 3})
                             .Size(36)
                             .Pin(Anchor::TopLeft, {-8, 6})
                             .PassThrough();
    return Clickable(Column(Icon(80).Into(panel.buildingIcon), MilestoneBar(panel), hint).Gap(0))
        .Named("BtnInfo")
        .Touchable(8)
        .Into(panel.buildingInfoButton);
}

Element CycleBar(BuildingProductionPresenter& panel)
{
    // Looks up "Flash" by name, so it has to run once the bar's children exist. The clip is handed
    // to the view and not started here; each play fades the flash from 0.75 to nothing and swells
    // the bar to 1.07 for a moment.
    const auto animate = [](BuildingIdleCycleAnimationView& view) {
        Graphic& flash = *view.Object().Find("Flash")->GetComponent<Graphic>();
        view.animationComponent = &view.Object().AddComponent<AnimationPlayer>();
        view.idleCycleDoneAnimation = AnimationClip("CycleDone")
                                          .Track(Animated::Alpha(flash), {{0, 0.75f}, {0.3f, 0}})
                                          .Track(Animated::Scale(view.Object()), {{0, 1}, {0.08f, 1.07f}, {0.3f, 1}});
    };
    // Already bound to the panel's income text, and copied into the widget's callback below, so it
    // may be built after this function has returned.
    const Element income = Row(Icon(Artwork::Cash(), 40), BarLabel().Named("Income").Into(panel.productionPerCycle))
                               .Padding(8, 0, 10, 2)
                               .Gap(6);
    // The flash lies over the fill but under the income, so the number stays legible while the bar
    // lights up. It starts fully transparent and is seen only while the clip plays.
    return Widget<EndlessProgressBar>([=](EndlessProgressBar& bar) {
               return Shape(Theme::Track)
                   .Add(BarFill(Theme::Orange).Into(bar.slider),
                        Shape(Theme::Pill(Theme::White.WithAlpha(0))).Named("Flash").Fill(), income.Fill());
           })
        .Named("CycleBar")
        .Height(44)
        .Grow()
        .Into(panel.endlessProgressBar)
        .With<BuildingIdleCycleAnimationView>(animate)
        .Into(panel.buildingIdleCycleAnimationView);
}

Element UpgradeButton(BuildingProductionPresenter& panel)
{
    const Element cost = ButtonLabel(Theme::Green).Named("Cost").FontSize(38).Into(panel.upgradeButtonText);
    // Hangs over the button's lower right corner and passes taps through, so it does not cut a
    // dead spot into the button.
    const Element levels = Stack(BarLabel().Named("Levels").Outlined(Theme::Navy).Into(panel.upgradeLevelsText))
                               .Background({.Fill = Theme::Blue, .Radius = Theme::FullRadius, .Rim = 3})
                               .Padding(12, 0, 12, 2)
                               .Height(44)
                               .Straddle(Anchor::BottomRight, {-24, -2})
                               .PassThrough();
    const Element button =
        Clickable(Row(Icon(Shapes::Arrow(), 32), cost, levels).Background(Theme::Chunky(Theme::Green, 24)))
            .Named("Button")
            .Padding(10, 0, 12, 12)
            .Gap(6)
            .Touchable(24)
            .Into(panel.upgradeButton);
    // The outer node holds the place in the column and the name, and the button fills it. The
    // height of 74 is part of the sum that fits ProductionPlateSize.
    return Node(button.Fill()).Named("BtnUpgrade").Height(74).Grow().Opacity(1);
}

// The left padding of 122 keeps the two bars clear of the info column, which is pinned and takes
// no part in the column's layout. That one starts at 12 and is as wide as the milestone bar, 104,
// so it ends at 116.
Element ProductionPlate(BuildingProductionPresenter& panel)
{
    // The upgrade button is a child of the plate itself, where quest hints and tutorials look for it. The info
    // button comes last, so that the upgrade button's margin does not reach over it.
    return Column(CycleBar(panel), UpgradeButton(panel), InfoColumn(panel).Pin(Anchor::Left, {12, 4}))
        .Gap(6)
        .Padding(122, 10, 12, 16)
        .Named("Content")
        .Background(Theme::Plate)
        .Size(ProductionPlateSize.x, ProductionPlateSize.y)
        .Straddle(Anchor::Center, ProductionPlatePosition);
}

void AnimateMilestone(BuildingMilestoneReachedAnimationView& view)
{
    // The burst must be the first child. It is what moves and gets hidden, while the view's own
    // object stays active and can play the next clip.
    SceneObject& burst = view.Object().Child(0);
    const AnimatedValue<float> alpha = Animated::Alpha(burst.GetOrAddComponent<CanvasGroup>());
    // Shared by both clips, so the view hears of the end whether the celebration ran through or
    // was cleared away.
    const Callback<> finished{&view, &BuildingMilestoneReachedAnimationView::OnMilestoneAnimationFinished};
    // Springs up while rising from -90 to its place in 0.3 seconds, drifts on slowly and fades out
    // from second 1 to 1.3. ShowBetween switches the burst on for just that time, so it needs no
    // hiding afterwards.
    view.milestoneAnimation =
        AnimationClip("Milestone")
            .Track(Animated::Scale(burst), {{0, 0.2f}, {0.3f, 1, Ease::OutBack}, {1.3f, 1.1f}})
            .Track(Animated::AnchoredY(RectTransform::Of(burst)), {{0, -90}, {0.3f, 0, Ease::OutQuad}, {1.3f, 40}})
            .Track(alpha, {{0, 1}, {1, 1}, {1.3f, 0}})
            .ShowBetween(burst, 0, 1.3f)
            .EventAtEnd(finished);
    // Also clears away a celebration that was cut short.
    view.animationComponent =
        &view.Object().AddComponent<AnimationPlayer>(AnimationClip("Rest").Hide(burst).EventAtEnd(finished));
}

Element MilestoneBurst()
{
    return Widget<BuildingMilestoneReachedAnimationView>([](BuildingMilestoneReachedAnimationView& view) {
        const Element burst = Point("Burst").Add(
            Sunburst(400), Icon(Shapes::Star(), 230).Colored(Theme::Orange).Straddle(Anchor::Center, {0, 8}),
            Label()
                .Named("Factor")
                .FontSize(Theme::HeroText)
                .Outlined(Theme::Deepened(Theme::Orange, 1))
                .Straddle(Anchor::Center)
                .Into(view.productionBoostAmountText),
            OutlinedLabel(LocaKeys::Base::BuildingUpgradePanel::Boost).Straddle(Anchor::Center, {0, -100}));
        // Stands over the middle of the production plate, whose x it shares. AnimateMilestone
        // comes after Add, because it takes the burst as the first child.
        return Point("MilestoneReached", {ProductionPlatePosition.x, 110})
            .Add(burst.Hidden())
            .Edit<BuildingMilestoneReachedAnimationView>(AnimateMilestone);
    });
}

// The manager's appearances.

Element Banner(std::string name, Color color, const Element& content)
{
    // The name is more than a label, as Appearance finds the banner by it.
    return Stack(content)
        .Named(std::move(name))
        .Background({.Fill = color, .Radius = Theme::FullRadius, .Lip = 6, .Rim = 5, .Shadow = 8})
        .Padding(28, 6, 28, 14)
        .PassThrough();
}

Element ManagerStage(ManagerUpgradedAnimationView& view)
{
    namespace Keys = LocaKeys::Base::BuildingUpgradePanel;
    const Element portrait = Stack(Icon(190).Into(view.managerIcon))
                                 .Background({.Fill = Theme::Sky, .Radius = Theme::FullRadius, .Rim = 10, .Shadow = 16})
                                 .Size(240)
                                 .Straddle(Anchor::Center);
    // The number is a widget of its own, so that the upgrade clip can make it count up at the
    // right moment.
    const Element count = Widget<ValueCountAnimationView>([](ValueCountAnimationView& number) {
        return OutlinedLabel().Named("BuffValue").FontSize(Theme::TitleText).Into(number.valueText);
    });
    const Element buff =
        Column(
            Row(Icon(72).Into(view.buffTypeImage), count.Into(view.buffValueCountAnimationView)).Gap(Theme::SmallGap),
            OutlinedLabel(Keys::PermanentUpgrade).FontSize(Theme::SmallText))
            .Gap(0);
    // Both banners are built in nearly the same place, and Appearance shows the one that fits and
    // hides the other. Without that they would cover each other.
    return Point("Manager")
        .Add(Sunburst(560), portrait, Banner("Buff", Theme::Purple, buff).Straddle(Anchor::Center, {0, -150}),
             Banner("Automated", Theme::Green, OutlinedLabel(Keys::Automated).FontSize(Theme::HeadingText))
                 .Straddle(Anchor::Center, {0, -136}))
        .PassThrough();
}

/// Gives the object a player and a handler, and hides it until that plays something.
Element Handled(const Element& element)
{
    // The player is put on the same object and given to the handler at once, so a bound handler
    // can play a clip without further setup.
    return element.Hidden().With<ManagerAnimationHandler>([](ManagerAnimationHandler& handler) {
        handler.animationComponent = &handler.Object().AddComponent<AnimationPlayer>();
    });
}

/// The manager springs up, stays, and dives into the building.
AnimationClip Appearance(std::string name, ManagerAnimationHandler& handler, std::string_view banner, float seconds)
{
    SceneObject& stage = handler.Object();
    // The last 0.3 seconds are for leaving: at 1.8 in all, the manager starts to go at 1.5. The
    // length must be above 0.7, or this key would fall before the one at 0.4 that ends the
    // entrance.
    const float leaving = seconds - 0.3f;
    AnimationClip clip(std::move(name));
    // The comparison is by text, not by address, since banner is a string_view. It must be "Buff"
    // or "Automated": any other name would hide both and leave nothing for the banner track to
    // find.
    for (const char* other : {"Buff", "Automated"})
        clip.Show(*stage.Find(other), other == banner);
    // The stage springs up to 60, creeps on to 70 so that it never looks frozen, and drops back to
    // -80 as it shrinks. The banner stays at 0 until 0.3 and is full size at 0.55, so the manager
    // is seen first. The end is reported to the handler.
    return clip
        .Track(Animated::Scale(stage), {{0, 0}, {0.4f, 1, Ease::OutBack}, {leaving, 1}, {seconds, 0, Ease::InBack}})
        .Track(Animated::AnchoredY(RectTransform::Of(stage)),
               {{0, -80}, {0.4f, 60, Ease::OutQuad}, {leaving, 70}, {seconds, -80}})
        .Track(Animated::Scale(*stage.Find(banner)), {{0, 0}, {0.3f, 0}, {0.55f, 1, Ease::OutBack}})
        .EventAtEnd({&handler, &ManagerAnimationHandler::AnimationFinished});
}

void AnimateManager(ManagerUpgradedAnimationView& view)
{
    // A copy of the pointer, so that the callback below keeps the counter and not a reference to
    // this local scope.
    ValueCountAnimationView* count = view.buffValueCountAnimationView;
    view.managerAutomateAnimationClip = Appearance("ManagerAutomate", *view.managerAnimation, "Automated", 1.8f);
    // The times interlock: the banner is full size at 0.55, the count starts at 0.7 and runs for
    // 0.6 seconds, and at 1.3, as it ends, the income on the plate is updated. Whoever changes one
    // of them has to move the others.
    view.managerUpgradeAnimationClip =
        Appearance("ManagerUpgrade", *view.managerAnimation, "Buff", 2.2f)
            .Event(0.7f, {count, [count] { count->OnPlayValueCountAnimation(0.6f); }})
            .Event(1.3f, {&view, &ManagerUpgradedAnimationView::OnUpdateProductionPerCycleUi});

    // This effect sits under the progress bar and not on the stage, so it has its own handler and
    // clip. It is up by 0.25, holds until 0.5 and is gone at 0.7. ManagerAnimationPanel must have
    // built it before, since panelAnimation is used unchecked.
    SceneObject& change = view.panelAnimation->Object();
    view.panelUpgradeAnimationClip =
        AnimationClip("PanelUpgrade")
            .Track(Animated::Scale(change), {{0, 0}, {0.25f, 1, Ease::OutBack}, {0.5f, 1}, {0.7f, 0, Ease::InBack}})
            .EventAtEnd({view.panelAnimation.Get(), &ManagerAnimationHandler::AnimationFinished});
}

} // namespace

Element BuildPanel()
{
    return Widget<BuildingConstructPresenter>([](BuildingConstructPresenter& panel) {
        // Both looks are prepared up front, green for building and purple for prestige, so the
        // presenter can change over by swapping sprites without a second plate.
        panel.plateBuildSprite = PlateSprite("BuildPlate", Theme::Green);
        panel.platePrestigeSprite = PlateSprite("PrestigePlate", Theme::Purple);
        panel.costPlateBuildSprite = CostPlateSprite("BuildCostPlate", Theme::Green);
        panel.costPlatePrestigeSprite = CostPlateSprite("PrestigeCostPlate", Theme::Purple);
        return SlotPanel(panel, "BuildingBuildPanel", Around(BuildPlate(panel)));
    });
}

Element ProductionPanel()
{
    // The collect and manager panels and the burst lie inside this panel's Content, so they vanish
    // with it, and both buttons still have a hidden Content of their own to open. They follow the
    // plate and so are drawn over it. The fields bound here are read again by
    // ManagerAnimationPanel.
    return Widget<BuildingProductionPresenter>([](BuildingProductionPresenter& panel) {
        return SlotPanel(panel, "BuildingUpgradePanel",
                         Around(ProductionPlate(panel), CollectPanel().Into(panel.buildingCollectProductionPresenter),
                                ManagerPanel().Into(panel.buildingManagerPresenter),
                                MilestoneBurst().Into(panel.buildingMilestoneReachedAnimationView)));
    });
}

// Call it with a production panel that is already built: its collect and manager presenters and
// its progress bar are read from the bound fields. The presenter is held by reference and must
// still exist when the element is built.
Element ManagerAnimationPanel(BuildingProductionPresenter& production)
{
    const Element animations = Widget<ManagerUpgradedAnimationView>([&production](ManagerUpgradedAnimationView& view) {
        view.incomeObject = production.buildingCollectProductionPresenter.Get();
        view.automationObject = production.buildingManagerPresenter.Get();
        // The buff lands on the income that it has raised.
        const Element change =
            Point("Change").Add(Sunburst(260), Icon(110).Straddle(Anchor::Center).Into(view.changeIcon));
        // Built straight into the progress bar, outside this panel's own tree, so it moves and
        // disappears with the bar. It must be done before AnimateManager runs, which makes a clip
        // for it.
        Handled(change).Into(view.panelAnimation).Build(production.endlessProgressBar->Object());

        // AnimateManager is applied last, because it goes through managerAnimation and the
        // counter, which are bound as the stage is built.
        return Around(Handled(ManagerStage(view)).Into(view.managerAnimation))
            .With<BuildingVignetteEffectView>()
            .Into(view.buildingVignetteEffectView)
            .Edit<ManagerUpgradedAnimationView>(AnimateManager);
    });
    // The inner element is copied into the callback, and its view is bound to this panel's
    // presenter as it goes into the frame.
    return Widget<BuildingUiAnimationPresenter>([animations](BuildingUiAnimationPresenter& panel) {
        return SlotPanel(panel, "BuildingAnimationPanel", animations.Into(panel.managerUpgradedAnimationView));
    });
}

} // namespace Zavrinto::Content
