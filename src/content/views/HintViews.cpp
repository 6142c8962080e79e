/*
 * Builds the element trees of three tooltips and of the toasts, and files each builder in the
 * UiTemplatesCatalogue. The tooltips share one panel and differ only in what they put in it. Each
 * builder uses Into to tie its elements to fields of the view or presenter, which can then reach
 * them without searching the tree. The toast panel is an empty node plus a template made from
 * BuildToast. RegisterHintViews is the only way in, so a new builder has no effect until it is
 * added there.
 */
#include "content/views/HintViews.h"

#include "content/theme/Elements.h"
#include "content/theme/Widgets.h"
#include "content/views/HudMetrics.h"
#include "engine/animation/UiAnimated.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "game/features/toasts/view/ToastNotificationPanelPresenter.h"
#include "game/features/toasts/view/ToastNotificationView.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/ui/tooltips/Tooltips.h"
#include "game/ui/widgets/ResourceIconWidget.h"
#include "game/ui/widgets/UiAnimationHandler.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

// Shared by the tooltips and the toast, so a change here resizes the body text of both.
constexpr float DescriptionText = 36;

// Gives any tooltip content the same frame. Name, padding, gap and width are set here, after the
// caller has built its column, so a gap or width that a tooltip sets for itself is overridden.
Element TooltipPanel(const Element& content)
{
    // Any wider, and there are fingers beside which it fits nowhere.
    constexpr float Width = 620;
    return content.Named("Tooltip")
        .Background({.Fill = Theme::Navy, .Rim = 4, .Shadow = 18})
        .Padding(32, 26)
        .Gap(Theme::SmallGap)
        .Width(Width)
        .Pin(Anchor::Center)
        .PassThrough();
}

Element TooltipHeadline()
{
    return Label().Named("Headline").TextColor(Theme::Gold).Align(Anchor::Left).Grow();
}

Element TooltipText()
{
    return Paragraph().Named("Description").FontSize(DescriptionText).TextColor(Theme::White).Align(Anchor::Left);
}

void BuildResourceTooltip(SceneObject& root)
{
    Bare<ResourceTooltipPresenter>(root, [](auto& view) {
        return Node(TooltipPanel(Column(Row(ResourceIcon(72).Into(view.resourceIconWidget),
                                            TooltipHeadline().Into(view.resourceHeadline))
                                            .Gap(16),
                                        TooltipText().Into(view.resourceDescription)))
                        .Into(view.panel));
    });
}

void BuildInfoTooltip(SceneObject& root)
{
    Bare<InfoTooltipPresenter>(root, [](auto& view) {
        return Node(
            TooltipPanel(Column(TooltipHeadline().Into(view.headlineText), TooltipText().Into(view.descriptionText)))
                .Into(view.panel));
    });
}

void BuildTextTooltip(SceneObject& root)
{
    // TooltipText aligns to the left, and the later Align(Anchor::Center) replaces that for this
    // one headless tooltip.
    Bare<TextTooltipPresenter>(root, [](auto& view) {
        return Node(
            TooltipPanel(Column(TooltipText().Align(Anchor::Center).Into(view.descriptionText))).Into(view.panel));
    });
}

void BuildToast(SceneObject& root)
{
    constexpr float Width = 760;
    // How far right the card must go to be out of sight. The bare width of 760 would leave a strip
    // showing, because the panel insets its toasts by Theme::Gap from the edge of the screen.
    constexpr float Outside = Width + 2 * Theme::LargeGap;

    // Empty until Into(card) runs inside Bare, so the clips that dereference it have to be made
    // after that call.
    Handle<RectTransform> card;
    auto& toast = Bare<ToastNotificationView>(root, [&](auto& view) {
        return Node(Row(Stack(Icon().Into(view.icon)).Background(Theme::Pill(Theme::Gold)).Size(136),
                        Column(Label().Named("Headline").Align(Anchor::Left).Grow().Into(view.headlineText),
                               Paragraph()
                                   .Named("Description")
                                   .FontSize(DescriptionText)
                                   .TextColor(Theme::SoftInk)
                                   .Align(Anchor::Left)
                                   .Into(view.descriptionText))
                            .Gap(0),
                        Clickable(Element("Open").Fill().Touchable()).Into(view.quickJumpButton))
                        .Named("Card")
                        .Background(Theme::Plate)
                        .Padding(24, 22, 28, 30)
                        .Width(Width)
                        .Pin(Anchor::TopRight)
                        .Into(card))
            .Fill();
    });

    // The clips move the card within the toast and leave the root alone, so the toast keeps its
    // place in the panel while it slides.
    auto& slide = root.AddComponent<UiAnimationHandler>();
    // OutBack carries the card slightly past 0 before it settles there at 0.4 seconds.
    slide.inClip = AnimationClip("SlideIn").Track(Animated::AnchoredX(*card), {{0, Outside}, {0.4f, 0, Ease::OutBack}});
    // Names only where to end, so the card leaves from wherever it stands, even if it had not
    // finished sliding in.
    slide.outClip = AnimationClip("SlideOut").To(Animated::AnchoredX(*card), Outside, 0.25f, Ease::InQuad);
    toast.uiAnimationHandler = &slide;
}

void BuildToastPanel(SceneObject& root)
{
    // Over the top bar, so that the quest that it tells of stays in sight just below it.
    auto& panel = Hud<ToastNotificationPanelPresenter>(root, [](auto& view) {
        return Node(Node()
                        .Named("Toasts")
                        .Fill(Theme::Gap, HudMetrics::CurrencyRowTop, Theme::Gap, 0)
                        .Into(view.layoutGroupRoot));
    });
    panel.toastTemplate = Template("Toast", BuildToast);
}

} // namespace

void RegisterHintViews()
{
    using Catalogue = UiTemplatesCatalogue;
    Catalogue::Register(&Catalogue::ResourceTooltip, BuildResourceTooltip);
    Catalogue::Register(&Catalogue::InfoTooltip, BuildInfoTooltip);
    Catalogue::Register(&Catalogue::TextTooltip, BuildTextTooltip);
    Catalogue::Register(&Catalogue::ToastNotificationsPanel, BuildToastPanel);
}

} // namespace Zavrinto::Content
