/*
 * Assembles the game's small view components from the theme's elements. Each Widget lambda gets
 * its component, sets its options and returns the elements to show, whose Into steps store handles
 * in the component's fields when they are built. Steps run in the order they are chained, and some
 * widgets nest: an item row holds a resource icon, a notification holds a count badge.
 */
#include "content/theme/Widgets.h"

#include "content/theme/Elements.h"
#include "engine/core/Exceptions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffect.h"
#include "game/features/badges/view/BadgeNotificationPresenter.h"
#include "game/ui/effects/UiGradients.h"
#include "game/ui/tooltips/TooltipSource.h"
#include "game/ui/widgets/BadgeView.h"
#include "game/ui/widgets/CloseUiOnTapBackground.h"
#include "game/ui/widgets/IconWithTextView.h"
#include "game/ui/widgets/RequirementView.h"
#include "game/ui/widgets/ResourceAmountWidget.h"
#include "game/ui/widgets/ResourceIconWidget.h"
#include "game/ui/widgets/ResourceItemView.h"
#include "game/ui/widgets/ScrollRectGenericGradientHandler.h"
#include "game/ui/widgets/TextEffectStarter.h"
#include "game/ui/widgets/ToggleView.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

void FitOutIcon(AssetIconWidget& widget)
{
    // Looks up the image that Icon has put on the same object, so this must be chained after Icon.
    widget.icon = widget.Object().GetComponent<Image>();
    widget.defaultSprite = Emoji("❓");
    widget.notFoundTextTemplate =
        MakeTemplate("MissingIconId", Caption().Verbatim().Outlined(Theme::BadInk).Pin(Anchor::Center));
}

/// A strip that runs from the colour at one edge to nothing at the other. It begins unseen.
Element EdgeVeil(Color color, bool isTop)
{
    // The gradient varies only in alpha, and the Image supplies the hue. That colour starts with
    // alpha 0, which keeps the strip unseen until it is raised.
    const auto blend = [isTop](UiGradientSimple& gradient) {
        gradient.colorA = Theme::White.WithAlpha(isTop ? 1 : 0);
        gradient.colorB = Theme::White.WithAlpha(isTop ? 0 : 1);
    };
    const Element veil = Element(isTop ? "TopVeil" : "BottomVeil")
                             .With<Image>([](Image& image) { image.SetRaycastTarget(false); })
                             .Colored(color.WithAlpha(0))
                             .With<UiGradientSimple>(blend)
                             .Height(56);
    return isTop ? veil.DockTop() : veil.DockBottom();
}

} // namespace

Element AssetIcon(float size)
{
    return Icon(size).With<AssetIconWidget>(FitOutIcon);
}

Element ResourceIcon(float size)
{
    return Icon(size).With<ResourceIconWidget>([](ResourceIconWidget& widget) {
        FitOutIcon(widget);
        widget.resourceTooltipSource = &widget.Object().AddComponent<ResourceTooltipSource>();
    });
}

Element ResourceItem(float iconSize)
{
    return Widget<ResourceItemView>([iconSize](auto& view) {
        return Row(ResourceIcon(iconSize).Into(view.resourceIconWidget), Label().Named("Amount").Into(view.amountText))
            .Named("ResourceItem")
            .Gap(Theme::SmallGap);
    });
}

Element IconWithText(float iconSize)
{
    return Widget<IconWithTextView>([iconSize](auto& view) {
        return Row(AssetIcon(iconSize).Into(view.iconComponent), Label().Into(view.textComponent))
            .Named("IconWithText")
            .Gap(Theme::SmallGap);
    });
}

Element ResourceAmount()
{
    return Widget<ResourceAmountWidget>([](auto& view) { return Label().Named("Amount").Into(view.amountText); });
}

Element Requirement()
{
    return Widget<RequirementView>([](auto& view) {
        view.normalBackground = Theme::Green.WithAlpha(0.22f);
        view.disabledBackground = Theme::Red.WithAlpha(0.16f);
        view.normalContent = Theme::GoodInk;
        view.disabledContent = Theme::BadInk;
        view.normalIcon = Shapes::Check();
        view.disabledIcon = Shapes::Cross();
        // Background has to be chained before Into(view.background). Into takes a match on the row
        // itself before it searches the children, so without the row's own surface it could come
        // upon the icon.
        return Row(Icon(56).Into(view.icon), Paragraph().Align(Anchor::Left).Into(view.text))
            .Named("Requirement")
            .Background(Theme::Flat(Theme::Sand, Theme::SmallRadius))
            .Padding(Theme::Gap, 18)
            .Into(view.background);
    });
}

Element EitherOr(const Element& on, const Element& off)
{
    // Copies both elements, as the lambda may run after the arguments are gone. It starts in the
    // off state; hiding `on` does not keep Into from finding it, since the search includes
    // inactive objects.
    return Widget<ToggleView>([on, off](auto& view) {
        return Stack(on.Hidden().Into(view.toggleOnObject), off.Into(view.toggleOffObject)).Named("Toggle");
    });
}

Element CountBadge()
{
    // One badge fills both fields, because Into picks what it stores by the field's type.
    return Widget<BadgeView>(
        [](auto& view) { return Badge().Hidden().Into(view.badgeRoot).Into(view.badgeNumberText); });
}

Element NotificationBadge(BadgeNotificationDataType type, BadgeLook look)
{
    // Builds both looks in either case and only tells the presenter which one is wanted. The mark
    // starts hidden, as does the badge inside the count, so neither shows at first.
    return Widget<BadgeNotificationPresenter>([type, look](auto& view) {
        view.type = type;
        view.useExclamationMark = look == BadgeLook::Mark;
        return Node(CountBadge().Named("Count").Pulsing().Into(view.badgeView),
                    Badge().Named("Mark").Saying("!").Pulsing().Hidden().Into(view.exclamationMark))
            .Named("Notification")
            .Fill();
    });
}

Element FadingList(const Element& content, Color background)
{
    return Widget<ScrollRectGenericGradientHandler>([content, background](auto& edges) {
        // The veils are added after the list's own content, so that they are drawn over it.
        return ScrollList(content).Add(EdgeVeil(background, true).Into(edges.topScrollGradient),
                                       EdgeVeil(background, false).Into(edges.bottomScrollGradient));
    });
}

// Both components go on the label's own object. With skips one that is already there, so a second
// call adds nothing.
Element PoppingIn(const Element& label)
{
    return label.With<TextEffect>().With<TextEffectStarter>();
}

// Works on a built dialog, not on a description: it finds the scrim by name, so that object must
// already exist and be called Scrim.
void CloseOnScrimTap(SceneObject& root)
{
    Require(root.Find("Scrim"), "The dialog's scrim").AddComponent<CloseUiOnTapBackground>();
}

} // namespace Zavrinto::Content
