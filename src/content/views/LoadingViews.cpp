/*
 * Builds the loading screens, the spinner and an invisible blocker, and files all but the first
 * picture in the UiTemplatesCatalogue. That first picture is built straight onto an object of the
 * main scene, so it brings its own canvas. The switch screen is the one with a sequence: its
 * opening clip covers the view and then calls the presenter, and its closing clip uncovers it
 * again.
 */
#include "content/views/LoadingViews.h"

#include "content/theme/ClipAnimation.h"
#include "content/theme/Elements.h"
#include "content/views/TitleScenery.h"
#include "engine/animation/UiAnimated.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/ui/loading/GameLoadingScreenPresenter.h"
#include "game/ui/loading/InitialLoadingScreenPresenter.h"
#include "game/ui/loading/LoadingSpinnerPresenter.h"
#include "game/ui/loading/SwitchStateLoadingScreenPresenter.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/ui/widgets/UiClickArea.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

void BuildGameLoadingScreen(SceneObject& root)
{
    // Captured by reference in the builder below, which works because Bare runs the builder before
    // it returns.
    const Color darkGreen = Theme::GoodInk.Shaded(0.65f);
    Bare<GameLoadingScreenPresenter>(root, [&](auto& view) {
        return Node(TitleScenery().Touchable(),
                    Row(Icon(Emoji("🌼"), 96).Named("Indicator").Into(view.loadingIndicator),
                        Label("Base.InitialLoadingScreen.Loading").FontSize(Theme::HeadingText).Outlined(darkGreen))
                        .Pin(Anchor::Bottom, {0, 220}),
                    Caption()
                        .Named("Version")
                        .Verbatim()
                        .TextColor(Theme::White)
                        .Align(Anchor::Bottom)
                        .DockBottom(50)
                        .Into(view.versionText));
    });
}

/// Clouds close in over the town, and part again.
void BuildSwitchScreen(SceneObject& root)
{
    // Both opening tracks end at this time, and the event at the end of the clip relies on it:
    // alpha has reached 1 by then, so nothing behind the cover can be seen changing.
    constexpr float CoverSeconds = 0.3f;
    constexpr float RevealSeconds = 0.35f;
    // Scaling the group moves the clouds apart as well as enlarging them. The one at {-300, 620}
    // starts 1.7 times as far from the middle, at {-510, 1054}, and drifts in to its own place as
    // the scale falls to 1.
    constexpr float PartedScale = 1.7f;
    // Both handles are filled while Bare builds the tree, and the clips dereference them
    // afterwards.
    Handle<CanvasGroup> cover;
    Handle<SceneObject> clouds;
    // The click area is a sibling of the cover, not a child, so the cover's fade does not touch
    // it. It comes last and so lies on top of the clouds.
    auto& screen = Bare<SwitchStateLoadingScreenPresenter>(root, [&](auto& view) {
        return Node(Node(Backdrop(Theme::Sky, Theme::Haze),
                         Node(Cloud(620).Pin(Anchor::Center, {-300, 620}), Cloud(480).Pin(Anchor::Center, {340, 330}),
                              Cloud(520).Pin(Anchor::Center, {-330, -380}), Cloud(700).Pin(Anchor::Center, {260, -700}))
                             .Named("Clouds")
                             .Fill()
                             .Into(clouds),
                         Node(Cloud(460).Pin(Anchor::Center, {0, -50}),
                              House(Theme::Gold, Theme::Red, 1).Pin(Anchor::Center, {0, 20}))
                             .Named("Home")
                             .Pin(Anchor::Center)
                             .Bobbing(18, 1.4f))
                        .Named("Cover")
                        .Fill()
                        .Opacity(0)
                        .Into(cover),
                    Element("ClickArea").Fill().With<UiClickArea>().Into(view.uiClickArea));
    });

    // The cover is built with opacity 0, the same value the opening clip starts from, so there is
    // no flash before the clip plays.
    auto& animation = root.AddComponent<ClipAnimation>();
    // The callback is tied to the end of the clip instead of a separate timer, so a change of
    // CoverSeconds moves it along.
    animation.openClip = AnimationClip("FadeIn")
                             .Track(Animated::Alpha(*cover), {{0, 0}, {CoverSeconds, 1}})
                             .Track(Animated::Scale(*clouds), {{0, PartedScale}, {CoverSeconds, 1, Ease::OutCubic}})
                             .EventAtEnd({&screen, &SwitchStateLoadingScreenPresenter::OnSwitchSceneFadeInFullyOpaque});
    // Takes alpha and scale back to where the opening clip began, which leaves the screen ready to
    // be opened again.
    animation.closeClip = AnimationClip("FadeOut")
                              .To(Animated::Alpha(*cover), 0, RevealSeconds, Ease::InSine)
                              .To(Animated::Scale(*clouds), PartedScale, RevealSeconds, Ease::InQuad);
}

void BuildSpinner(SceneObject& root)
{
    // Starts transparent, with its canvas group handed to the presenter to fade. The full-size
    // touchable root takes the touches meant for what lies beneath it.
    Bare<LoadingSpinnerPresenter>(root, [](auto& view) {
        return Node(Node(Tint(Theme::Scrim.WithAlpha(0.4f)),
                         Stack(Icon(Shapes::Spinner(), 140).Colored(Theme::Orange).Spinning(0.9f))
                             .Background(Theme::Panel)
                             .Padding(52, 52, 52, 64)
                             .Pin(Anchor::Center))
                        .Named("Spinner")
                        .Fill()
                        .Touchable()
                        .Opacity(0)
                        .Into(view.canvasGroup));
    });
}

void BuildInvisibleBlocker(SceneObject& root)
{
    // The plain base presenter is enough, since there are no fields to fill: the node draws
    // nothing and exists only to catch touches.
    Bare<Core::UiPresenter>(root, [](auto&) { return Node().Touchable(); });
}

} // namespace

void RegisterLoadingViews()
{
    using Catalogue = UiTemplatesCatalogue;
    Catalogue::Register(&Catalogue::GameLoadingScreen, BuildGameLoadingScreen);
    Catalogue::Register(&Catalogue::SwitchStateLoadingScreen, BuildSwitchScreen);
    Catalogue::Register(&Catalogue::LoadingSpinner, BuildSpinner);
    Catalogue::Register(&Catalogue::InvisibleInputBlocker, BuildInvisibleBlocker);
}

// Kept out of the catalogue: the caller supplies the root object, which has no canvas above it to
// draw on.
void BuildInitialLoadingScreen(SceneObject& root)
{
    root.AddComponent<Canvas>();
    // Uses the same reference resolution and match value as UiLayers, so the picture is scaled by
    // the same rule as the layers that follow it.
    root.AddComponent<CanvasScaler>().ScaleWithScreenSize(
        UiLayers::ReferenceResolution, ScreenMatchMode::MatchWidthOrHeight, UiLayers::MatchWidthOrHeight());
    // The scenery starts hidden and is handed to the presenter as its content, so nothing shows
    // until that is switched on.
    Bare<InitialLoadingScreenPresenter>(root,
                                        [](auto& view) { return Node(TitleScenery().Hidden().Into(view.content)); });
}

} // namespace Zavrinto::Content
