/*
 * Builds the tutorial's overlays: the panel with its speaking guides, pictures and pointing hand,
 * a full-screen input blocker, a vignette and an arrow. The panel and the arrow share one hand,
 * and the four guides share one layout that is mirrored by corner. Much of the wiring happens in
 * Do callbacks, which run on the built object and give the views their animators and clips.
 * RegisterTutorialViews hands the builders to the template catalogue and registers the factory of
 * the tutorial catalogue with the assets.
 */
#include "content/views/TutorialViews.h"

#include "content/sprites/Artwork.h"
#include "content/theme/Elements.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/UiAnimated.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiMaterials.h"
#include "engine/ui/controls/Button.h"
#include "game/assets/TutorialCatalogue.h"
#include "game/ui/overlays/ArrowPresenter.h"
#include "game/ui/overlays/VignetteEffectPresenter.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/ui/tutorial/TutorialInputBlocker.h"
#include "game/ui/tutorial/TutorialPanelPresenter.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

constexpr Color Dusk = Theme::Scrim.WithAlpha(0.5f);

/// Unturned, it comes from the upper right; a quarter turn clockwise has it come from below.
Element PointingHand()
{
    // The element has no size: its position is the very point the finger touches, and ripple and
    // arm are centred on it. To aim the hand, move or turn this element and leave its children
    // alone.
    return Element("Hand").Pin(Anchor::Center).Size(0).Do([](SceneObject& object) {
        constexpr float HandSize = 190;
        // As a fraction of the picture, this is the tip of the raised finger. Used as the pivot,
        // it keeps the tip on the point however the arm is turned.
        constexpr Vector2 Fingertip{0.37f, 0.96f};
        // Measured along the finger, because the arm is what is turned: a negative value draws the
        // hand back from the point, whatever its direction.
        constexpr float Lift = -46;
        auto& hand = object.AddComponent<TutorialHandView>();
        // Built before the arm so that it lies under the hand. The clips below need both objects,
        // hence the explicit Build calls.
        SceneObject& ripple = Shape(Theme::Pill(Theme::White))
                                  .Named("Ripple")
                                  .Size(170)
                                  .Pin(Anchor::Center)
                                  .Opacity(0)
                                  .Hidden()
                                  .Build(object);
        SceneObject& arm =
            Node(Icon(Emoji("👆"), HandSize).Named("Finger").Pin(Anchor::Center).Pivot(Fingertip).Into(hand.handImage))
                .Named("Arm")
                .Size(0)
                .Pin(Anchor::Center)
                .Rotated(135)
                .Hidden()
                .Build(object);

        // The hand image is filled while the arm is built, so this cannot move above it.
        const auto reach = Animated::AnchoredY(hand.handImage->GetRectTransform());
        hand.handAnimation = &object.AddComponent<AnimationPlayer>();
        // A drag holds the fingertip on the point and leaves the ripple out.
        hand.dragAnimation = AnimationClip("Drag").Show(arm).Set(reach, 0);
        // The finger lands at 0.35 s, rests until 0.5 s and is drawn back by 1 s, where it
        // started, so the loop has no seam. The ripple appears at the moment of landing: its alpha
        // is still 0 at 0.34 s, 0.8 at 0.35 s, and fades while it grows. The alpha track
        // dereferences the ripple's CanvasGroup, so the ripple must keep one.
        hand.tapAnimation =
            AnimationClip("Tap")
                .Show(arm)
                .Show(ripple)
                .Track(reach, {{0, Lift}, {0.35f, 0, Ease::InQuad}, {0.5f, 0}, {1, Lift}})
                .Track(Animated::Scale(ripple), {{0.35f, 0.2f}, {1, 1, Ease::OutQuad}})
                .Track(Animated::Alpha(*ripple.GetComponent<CanvasGroup>()), {{0.34f, 0}, {0.35f, 0.8f}, {1, 0}})
                .Loop();
    });
}

/// Has the object pop up and shrink away on a corner view's triggers.
Animator& AddSlides(SceneObject& object, Callback<> slidOut)
{
    // Character and bubble each get their own animator with the same states, so both must receive
    // the triggers to move together. The pop-up has fixed keys and starts from 0.4, while the way
    // out names just its goal of 0. The callback is called once the object has shrunk away.
    const auto scale = Animated::Scale(object);
    auto& animator = object.AddComponent<Animator>();
    animator.AddState(AnimationClip("Shown").Set(scale, 1));
    animator.AddState(AnimationClip("In").Track(scale, {{0, 0.4f}, {0.28f, 1, Ease::OutBack}}))
        .When(If::Trigger(CharacterSpeechBubbleView::SlideInTrigger));
    animator.AddState(AnimationClip("Out").To(scale, 0, 0.14f, Ease::InQuad).EventAtEnd(std::move(slidOut)))
        .When(If::Trigger(CharacterSpeechBubbleView::SlideOutTrigger));
    return animator;
}

Element Character(CharacterSpeechBubbleView& view)
{
    constexpr Theme::SurfaceStyle Medallion{.Fill = Theme::Haze, .Radius = Theme::FullRadius, .Rim = 8, .Shadow = 18};
    return Node(Shape(Medallion).Fill(), Icon(180).Pin(Anchor::Center, {0, 6}).Into(view.guideImage))
        .Named("Character")
        .Size(230)
        .Do([&view](SceneObject& object) {
            // The view is captured by reference and must still exist when the element is built.
            view.characterAnimator = &AddSlides(object, {&view, &CharacterSpeechBubbleView::Disable});
        });
}

Element SpeechBubble(CharacterSpeechBubbleView& view)
{
    return Column(Label()
                      .Named("GuideName")
                      .TextColor(Theme::Deepened(Theme::Orange, 0.4f))
                      .Align(Anchor::Left)
                      .Grow()
                      .Into(view.guideName),
                  Paragraph().Named("Speech").Align(Anchor::Left).Into(view.speechText),
                  Icon(Emoji("▶️"), 64)
                      .Named("Continue")
                      .Straddle(Anchor::BottomRight, {-60, 6})
                      .Pulsing(1.2f)
                      .Into(view.continueImage))
        .Named("Bubble")
        .Background(Theme::Plate)
        .Padding(36, 24, 36, 40)
        .Gap(4)
        .Grow()
        .Do([&view](SceneObject& object) {
            // The end of the bubble's slide is reported to the relay on its own object, not
            // straight to the view as for the character. The relay gets its view before the
            // animator that calls it exists.
            auto& relay = object.AddComponent<SpeechBubbleAnimationEventPropagator>();
            relay.characterSpeechBubbleView = &view;
            view.speechBubbleAnimator = &AddSlides(object, {&relay, &SpeechBubbleAnimationEventPropagator::Disable});
        });
}

/// It keeps clear of the top and the bottom bar.
Element Guide(std::string name, Vector2 corner)
{
    constexpr float BarRoom = 250;
    // The x of the corner decides the order alone: at 0 the character stands left of the bubble,
    // otherwise right.
    const Element guide = Widget<CharacterSpeechBubbleView>([corner](auto& view) {
        view.defaultGuideImage = Emoji("👷‍♀️");
        return corner.x == 0 ? Row(Character(view), SpeechBubble(view)) : Row(SpeechBubble(view), Character(view));
    });
    // Guides are centred across the screen, and y picks the edge. BottomRight, for example, sits
    // 250 above the bottom centre with its character on the right; the top corners hang 250 below
    // the top.
    return guide.Named(std::move(name))
        .Gap(Theme::SmallGap)
        .Width(1020)
        .Pin({0.5f, corner.y}, {0, corner.y == 0 ? BarRoom : -BarRoom})
        .PassThrough()
        .Hidden();
}

/// From one picture to another.
Element Preview(TutorialPanelPresenter& view, TutorialPreviewContentName name, const Element& before,
                const Element& after)
{
    // Building a preview adds it to the presenter's list under its name. The previews share one
    // position, so two shown at once would overlap.
    return Row(before, Icon(Emoji("➡️"), 90), after)
        .Named("Preview")
        .Background(Theme::Panel)
        .Padding(Theme::DialogPadding)
        .Pin(Anchor::Center, {0, 120})
        .PassThrough()
        .Do([&view, name](SceneObject& object) { view.previewContent.push_back({name, &object}); });
}

Element Previews(TutorialPanelPresenter& view)
{
    // An element is a description and can be placed repeatedly: village appears three times below.
    const Element village = Icon(Artwork::Neighbourhood("🏡", "🌳", "🏠"), 260);
    const Element town = Icon(Artwork::Neighbourhood("🏨", "🏢", "🎡"), 340);
    const Element stars = Row().Gap(0).AddEach(3, [](int) { return Icon(Emoji("⭐"), 80); });
    return Node(Preview(view, TutorialPreviewContentName::ExpandingEmpire, village, town),
                Preview(view, TutorialPreviewContentName::QuarterPrestiging, village, Column(stars, village).Gap(0)))
        .Fill();
}

void BuildTutorialPanel(SceneObject& root)
{
    Bare<TutorialPanelPresenter>(root, [](auto& view) {
        // Later children lie on top, so the tap area comes last and covers the whole panel, guides
        // and hand included.
        return Node(Tint(Dusk).Named("Background").Into(view.background), Previews(view),
                    Guide("GuideBottomLeft", Anchor::BottomLeft).Into(view.guideBottomLeft),
                    Guide("GuideTopLeft", Anchor::TopLeft).Into(view.guideTopLeft),
                    Guide("GuideBottomRight", Anchor::BottomRight).Into(view.guideBottomRight),
                    Guide("GuideTopRight", Anchor::TopRight).Into(view.guideTopRight),
                    PointingHand().Into(view.handView),
                    Element("TapArea").Fill().Touchable().With<Button>().Into(view.backgroundTapAreaButton));
    });
}

void BuildInputBlocker(SceneObject& root)
{
    Bare<Core::UiPresenter>(root, [](auto&) { return Node(Element("ClickArea").Fill().With<TutorialInputBlocker>()); });
}

void BuildVignette(SceneObject& root)
{
    // Bare returns the presenter with its image already filled, which the next line relies on.
    auto& vignette =
        Bare<VignetteEffectPresenter>(root, [](auto& view) { return Node(Tint(Dusk).Into(view.targetImage)); });
    vignette.targetImage->SetMaterial(UiMaterials::Vignette());
    // The size starts at half and swings a little past full before it settles; the opacity rises
    // without overshoot.
    vignette.scaleAnimationCurve = AnimationCurve::Eased(Ease::OutBack, 0.5f, 1);
    vignette.opacityAnimationCurve = AnimationCurve::Eased(Ease::OutQuad);
    vignette.animationDuration = 0.35f;
}

void BuildArrow(SceneObject& root)
{
    auto& arrow = Bare<ArrowPresenter>(root, [](auto& view) { return Node(PointingHand().Into(view.handView)); });
    // The root may already carry a canvas, which is then used instead of adding a second one.
    arrow.canvas = &root.GetOrAddComponent<Canvas>();
}

} // namespace

void RegisterTutorialViews()
{
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::TutorialPanel, BuildTutorialPanel);
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::TutorialInputBlocker, BuildInputBlocker);
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::VignetteEffect, BuildVignette);
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::ArrowOverlay, BuildArrow);
    // Steps and the guide name what they point at by its path in the scene; no short names are needed yet.
    Assets::Instance().Register<TutorialCatalogue>(TutorialCatalogue::Address,
                                                   [] { return std::make_shared<TutorialCatalogue>(); });
}

} // namespace Zavrinto::Content
