/*
 * Builds what floats over the town: bubbles on quarters, signs on properties and structures, a
 * pointer to the player's home, a panel that counts structures, and the effect for a renovated
 * quarter. Bubbles and signs share the same body, and each hangs from a root without size that
 * stands for a point in the world. A quarter's bubble is switched by an Animator whose states show
 * or hide its parts. Pointer and panel are HUD elements, while the effect brings its own canvas
 * and plays a single timed clip.
 */
#include "content/views/CityOverlayViews.h"

#include "content/sounds/Sounds.h"
#include "content/sprites/Artwork.h"
#include "content/theme/Elements.h"
#include "content/theme/Widgets.h"
#include "content/views/HudMetrics.h"
#include "content/world/TownPlan.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/UiAnimated.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "game/features/city/view/QuarterRenovatedEffectView.h"
#include "game/features/structure/view/StructuresOverviewPresenter.h"
#include "game/ui/overlays/city/PropertyButtonOverlayPresenter.h"
#include "game/ui/overlays/city/PropertyNotificationOverlay.h"
#include "game/ui/overlays/city/QuarterOverlayPresenter.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/ui/widgets/DefaultProgressBar.h"
#include "game/ui/widgets/ToggleView.h"
#include "modules/audio/AudioEvent.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace Keys = LocaKeys::Base;

namespace {

constexpr float MarkerSize = Theme::TouchSize;
// How far HoveringOver lifts a bubble to make room for its tail. Change it together with the size
// and offset in Tail.
constexpr float TailHeight = 24;

// The triangle points up by itself, so it is turned by 180 degrees. Its centre is 10 below the
// bubble's edge and half its height is 17, so 7 stay tucked under the bubble and the tip reaches
// 27 below it.
Element Tail(Color color)
{
    return Picture(Shapes::Triangle(), 52, 34)
        .Named("Tail")
        .Colored(color)
        .Straddle(Anchor::Bottom, {0, -10})
        .Rotated(180);
}

/// A chunky speech bubble with a picture and, if there is a key, a word.
Element MarkerBody(Color color, SpritePtr picture, std::string_view key = {})
{
    Theme::SurfaceStyle style = Theme::Chunky(color, 40);
    style.Rim = 6;
    // The tail has the rim's colour and so looks like a part of the frame. The padding below
    // includes the lip, which keeps the icon centred on the bubble's face.
    const Element body = Column(Tail(style.RimColor), Icon(std::move(picture), 80))
                             .Background(style)
                             .Padding(20, 14, 20, 14 + style.Lip)
                             .Gap(0)
                             .MinWidth(MarkerSize);
    return key.empty() ? body : body.Add(ButtonLabel(color, key).FontSize(Theme::SmallText));
}

/// It pops up whenever it appears.
Element PoppingUp(const Element& element)
{
    // Grows from nothing to full size in 0.35 seconds and overshoots a little on the way. The clip
    // owns the element's scale, so anything else that scales needs an element of its own.
    return element.Do([](SceneObject& object) {
        object.AddComponent<AnimationPlayer>(
            AnimationClip("Pop").Track(Animated::Scale(object), {{0, 0}, {0.35f, 1, Ease::OutBack}}));
    });
}

/// The root of an overlay: a point, over which the element hovers.
Element HoveringOver(const Element& element)
{
    // A bubble lifted by 24 with a tail of 27 ends 3 below the point, so the tip touches the spot
    // it marks. The CanvasGroup is on the root and so covers the whole overlay.
    return Node(element.Pin(Anchor::Bottom, {0, TailHeight}).Bobbing(10, 1.8f))
        .Size(0)
        .Pin(Anchor::Center)
        .With<CanvasGroup>();
}

/// The parts of a quarter's bubble that its animator shows and hides.
struct BubbleLooks {
    // The slot around the build button. Buildable and Locked lie inside it, so they can be seen
    // only while this is shown as well.
    Handle<SceneObject> Build;
    Handle<SceneObject> Buildable;
    Handle<SceneObject> Locked;
    Handle<SceneObject> Construction;
    Handle<SceneObject> Prestige;
    Handle<SceneObject> Collect;
};

void AddBubbleStates(Animator& animator, const BubbleLooks& looks)
{
    // Each state sets all six parts, either shown or hidden, so nothing is left over from the
    // state before. Parts are compared by the address of their object.
    const auto state = [&](std::string name, std::initializer_list<SceneObject*> shown) -> AnimatorState& {
        AnimationClip clip(std::move(name));
        for (const auto& look :
             {looks.Build, looks.Buildable, looks.Locked, looks.Construction, looks.Prestige, looks.Collect})
            clip.Show(*look, std::ranges::count(shown, &*look) > 0);
        return animator.AddState(clip);
    };
    const auto unbuilt = If::False(QuarterOverlay::IsBuiltAnimParam);
    const auto current = If::True(QuarterOverlay::IsCurrentQuarterAnimParam);
    const auto prestige = If::True(QuarterOverlay::CanPrestigeAnimParam);
    const auto income = If::True(QuarterOverlay::CanCollectIncomeAnimParam);

    // Shows none of the parts and, unlike the other states, has no condition.
    state("Hidden", {});
    // The conditions overlap, so the narrower state stands before the wider one here and in the
    // pairs below. An unbuilt, locked quarter also meets the condition of Buildable, and one with
    // both prestige and income also meets those of Prestige and Income. Keep this order when
    // adding a state.
    state("Locked", {looks.Build, looks.Locked}).When(unbuilt, If::True(QuarterOverlay::LockedAnimParam));
    state("Buildable", {looks.Build, looks.Buildable}).When(unbuilt);
    state("UnderConstructionWithIncome", {looks.Construction, looks.Collect}).When(current, income);
    state("UnderConstruction", {looks.Construction}).When(current);
    state("PrestigeWithIncome", {looks.Prestige, looks.Collect}).When(prestige, income);
    state("Prestige", {looks.Prestige}).When(prestige);
    state("Income", {looks.Collect}).When(income);
    // Matches a built quarter with nothing else to show. It clears the bubble, for example once
    // the income has been collected and Income no longer holds.
    state("Completed", {}).When(If::True(QuarterOverlay::IsBuiltAnimParam));
}

void BuildQuarterBubble(SceneObject& root)
{
    auto& view = root.AddComponent<QuarterOverlay>();
    BubbleLooks looks;
    // The wrapping Stack is what pops and what the animator switches, so the scale of the button
    // inside stays untouched. Slots start hidden.
    const auto slot = [](const Element& content) { return PoppingUp(Stack(content)).Hidden(); };
    // Two bubbles share one button. They let taps through to it, so a tap on the locked one
    // reaches buildButton too.
    const Element buildLooks =
        Stack(MarkerBody(Theme::Green, Emoji("🔨"), Keys::Generic::Build)
                  .Named("Buildable")
                  .PassThrough()
                  .Into(looks.Buildable),
              MarkerBody(Theme::Grey, Emoji("🔒")).Named("Locked").PassThrough().Into(looks.Locked));
    const Element prestigeLook = MarkerBody(Theme::Purple, Emoji("⭐"), Keys::PrestigePlate::OpenPrestigeInfo);

    // Handles in `looks` take the slots, while the view takes the buttons within them. Aligning at
    // the bottom keeps the tails on one line, although bubbles with a word are taller than those
    // without.
    HoveringOver(
        Row(slot(Clickable(buildLooks).Named("BuildButton").Into(view.buildButton)).Into(looks.Build),
            // A tap goes through to the quarter, and enters it.
            slot(MarkerBody(Theme::Orange, Emoji("🏗️")).Named("UnderConstruction").PassThrough())
                .Into(looks.Construction),
            slot(Clickable(prestigeLook).Named("PrestigeButton").Into(view.prestigeButton)).Into(looks.Prestige),
            slot(Clickable(MarkerBody(Theme::Blue, Artwork::TownFunds()))
                     .Named("CollectButton")
                     .Into(view.collectButton))
                .Into(looks.Collect))
            .Align(Anchor::Bottom)
            .Gap(Theme::SmallGap))
        .BuildOn(root);

    view.animator = &root.AddComponent<Animator>();
    // Needs the handles that BuildOn has just filled, so it can't move up.
    AddBubbleStates(*view.animator, looks);
}

void BuildQuarterOverlays(SceneObject& root)
{
    auto& view = root.AddComponent<QuarterOverlayPresenter>();
    view.quarterOverlayTemplate = {"QuarterOverlay", BuildQuarterBubble};
    view.worldUnitOffsetToQuarterCenter = 4;
}

Element PropertyButton()
{
    return Widget<PropertyButtonOverlay>([](auto& view) {
        const auto sign = [](Color color) {
            return MarkerBody(color, Emoji("🔑"), "Base.PropertyBuyPopup.ForSale").PassThrough();
        };
        // EitherOr starts with its second argument, so the sign is grey until the toggle view is
        // switched. The button's element is stored twice, once for its taps and once for this
        // toggle.
        const Element signs = EitherOr(sign(Theme::Green).Named("Affordable"), sign(Theme::Grey).Named("TooDear"));
        // Bobbing acts on the outer Stack and popping on the inner one, so the two animations
        // don't work on the same object.
        return HoveringOver(Stack(PoppingUp(
            Stack(Clickable(signs).Named("BuyButton").Into(view.button).Into(view.propertyLockedToggleView)))));
    });
}

// The same nesting as PropertyButton, but with a single look and no word.
Element StructureButton()
{
    return Widget<StructureButtonOverlay>([](auto& view) {
        const Element button = Clickable(MarkerBody(Theme::Green, Emoji("🔨"))).Named("BuyButton").Into(view.buyButton);
        return HoveringOver(Stack(PoppingUp(Stack(button))));
    });
}

void BuildPropertyButtons(SceneObject& root)
{
    auto& view = root.AddComponent<PropertyButtonOverlayPresenter>();
    view.propertyButtonOverlayTemplate = MakeTemplate("PropertyButtonOverlay", PropertyButton());
    view.structureButtonOverlayTemplate = MakeTemplate("StructureButtonOverlay", StructureButton());
    view.worldUnitOffsetToOverlay = 2;
}

void BuildPropertyNotification(SceneObject& root)
{
    constexpr Theme::SurfaceStyle Dial{
        .Fill = Theme::Orange, .Radius = Theme::FullRadius, .Lip = 10, .Rim = 7, .Shadow = 14};
    auto& overlay = Hud<PropertyNotificationOverlay>(root, [&](auto& view) {
        // The triangle sits 90 above the centre of a node that fills the pointer's 140 units, so
        // turning that node carries it around the dial. Its base is at 90 - 22 = 68, just within
        // the dial's radius of 70, which leaves no gap.
        const Element pointer =
            Stack(Picture(Shapes::Triangle(), 64, 44)).Pin(Anchor::Center, {0, 90}).Bobbing(12, 0.8f);
        // The arrow comes before the button, so the dial covers the triangle's base. Fading and
        // switching are both stored for the outer node and thus affect arrow and button together.
        return Node(Node(Node(pointer).Named("Arrow").Fill().Into(view.rotationArrow),
                         Clickable(Stack(Icon(Emoji("🏡"), 92)).Background(Dial).Padding(0, 0, 0, Dial.Lip))
                             .Named("GoToHomeButton")
                             .Fill()
                             .Into(view.gotoPlayersHomeButton))
                        .Named("Pointer")
                        .Size(140)
                        .Pin(Anchor::Center, {0, -420})
                        .Opacity(1)
                        .Into(view.canvasGroup)
                        .Into(view.activateContainer));
    });
    overlay.canvasCalculationTransform = &RectTransform::Of(root);
    // Wide enough for it to be gone while its target is in the middle of the screen.
    overlay.zeroAlphaDistance = 600;
    overlay.fullAlphaDistance = 120;
}

void BuildStructuresOverview(SceneObject& root)
{
    // In the row under the currency bar, which the city leaves free, so that it hides as little of the town as it can.
    // It takes its own taps, so none reaches a bubble that lies under it.
    auto& overview = Hud<StructuresOverviewPresenter>(root, [](auto& view) {
        return Node(
            Row(Icon(Emoji("🏡"), 72),
                Column(Caption(Keys::StructuresOverview::StructuresCollected).TextColor(Theme::Ink),
                       ProgressBar().Named("Count").Into(view.progressBar))
                    .Gap(4)
                    .Grow())
                .Named("Overview")
                .Background(Theme::Plate)
                .Padding(20, 8, 24, 16)
                .Gap(Theme::SmallGap)
                .Size(400, HudMetrics::QuarterRowHeight)
                .Pin(Anchor::TopRight, {0, -HudMetrics::QuarterRowTop})
                .template With<Modules::AudioEvent>([](auto& sound) { sound.enableSound = Sounds().Sfx_SlideIn; })
                .Into(view.overviewContainer));
    });
    overview.animationDuration = 0.35f;
    // Offsets from the right edge of the screen for a panel 400 wide. At -20 it stands 20 inside.
    // At 440 its left side is 40 past the edge, so nothing of it shows; a wider panel needs a
    // larger value.
    overview.xPositionVisible = -20;
    overview.xPositionHidden = 440;
    overview.visibleArea = TownPlan::PropertiesArea();
}

/// The camera rests on the quarter while this plays, so the middle of the screen is over it.
void BuildRenovatedEffect(SceneObject& root)
{
    root.AddComponent<Canvas>();
    // The effect has its own canvas, so it needs the UI's reference resolution for its sizes to
    // match the other layers.
    root.AddComponent<CanvasScaler>().ScaleWithScreenSize(UiLayers::ReferenceResolution);
    root.AddComponent<Modules::AudioEvent>().enableSound = Sounds().Sfx_Reward;
    auto& view = root.AddComponent<QuarterRenovatedEffectView>();

    Handle<SceneObject> income;
    const auto line = [](std::string_view key) {
        return Label(key).FontSize(Theme::HeroText).Outlined(Theme::Deepened(Theme::Purple, 1));
    };
    // Built at once, because the clip below needs the real objects: the banner is returned, and
    // `income` is filled on the way.
    SceneObject& banner = Column(Sunburst(900), line(Keys::QuarterRenovatedEffect::FirstLine),
                                 line(Keys::QuarterRenovatedEffect::SecondLine), Space(Theme::Gap),
                                 Pill(Icon(Artwork::TownFunds()),
                                      OutlinedLabel().Named("Multiplier").FontSize(80).Into(view.multiplierText))
                                     .Padding(40, 12)
                                     .Into(income))
                              .Named("Banner")
                              .Gap(0)
                              .Pin(Anchor::Center, {0, 380})
                              .PassThrough()
                              .Build(root);

    view.effectAnimation = &root.AddComponent<AnimationPlayer>();
    // The banner pops up within 0.45 seconds. The income pill is held at zero until 0.5 and lands
    // at 0.85, so it follows the text. Everything stays until 2.4 and has faded by 2.8. The pill
    // is a child of the banner, so the banner's scale and alpha apply to it too.
    view.effectAnimation->SetClip(
        AnimationClip("Renovated")
            .Track(Animated::Scale(banner), {{0, 0}, {0.45f, 1, Ease::OutBack}})
            .Track(Animated::Scale(*income), {{0, 0}, {0.5f, 0}, {0.85f, 1, Ease::OutBack}})
            .Track(Animated::Alpha(banner.GetOrAddComponent<CanvasGroup>()), {{0, 1}, {2.4f, 1}, {2.8f, 0}}));
}

} // namespace

// Ties each builder to its entry in the catalogue. The entry QuarterBuild gets the presenter that
// holds the bubble's template, not a bubble itself.
void RegisterCityOverlayViews()
{
    using Catalogue = UiTemplatesCatalogue;
    Catalogue::Register(&Catalogue::QuarterBuild, BuildQuarterOverlays);
    Catalogue::Register(&Catalogue::PropertyButtonOverlay, BuildPropertyButtons);
    Catalogue::Register(&Catalogue::PropertyNotificationOverlay, BuildPropertyNotification);
    Catalogue::Register(&Catalogue::StructuresOverviewPanel, BuildStructuresOverview);
    Catalogue::Register(&Catalogue::RenovatedQuarterEffect, BuildRenovatedEffect);
}

} // namespace Zavrinto::Content
