/*
 * Composes every text element from one base, Label. Steps run in the order in which they are
 * chained, so Caption, Heading and the others override Label's name, size or colour by adding a
 * later step. Ribbon stacks a Label on drawn shapes, and Title hangs a Ribbon on a low node in a
 * dialog's column.
 */
#include "content/theme/Labels.h"

#include "content/theme/Containers.h"
#include "content/theme/Pictures.h"
#include "engine/ui/Text.h"

namespace Zavrinto::Content {

using namespace Engine;

Element Label(std::string_view key)
{
    const auto configure = [](Text& text) {
        text.SetStyle({.Weight = FontWeight::Bold, .Overflow = TextOverflow::Ellipsis, .WordWrap = false});
        text.SetColor(Theme::Ink);
    };
    return Element("Label").With<Text>(configure).FontSize(Theme::BodyText).Align(Anchor::Center).Localized(key);
}

Element Caption(std::string_view key)
{
    return Label(key).Named("Caption").FontSize(Theme::SmallText).TextColor(Theme::SoftInk);
}

Element Heading(std::string_view key)
{
    return Label(key).Named("Heading").FontSize(Theme::HeadingText);
}

Element OutlinedLabel(std::string_view key)
{
    return Label(key).Outlined();
}

Element Paragraph(std::string_view key)
{
    return Label(key).Named("Paragraph").Wrapped().Grow();
}

Element Ribbon(std::string_view key, Color color)
{
    // Both ends come from this one picture; the right one is turned half round. They precede the
    // band in the stack, so it covers their inner parts. Only the headline counts in the stack's
    // layout: the bottom padding of 12 leaves it 116 of the 128, centred 6 above the middle.
    const Element end = Picture(Shapes::RibbonEnd(), 110, 96).Named("End").Colored(Theme::Deepened(color, 0.4f));
    return Stack(end.Straddle(Anchor::Left, {-8, -20}), end.Straddle(Anchor::Right, {8, -20}).Rotated(180),
                 Shape(Theme::Chunky(color, 26)).Named("Band").Fill(),
                 Label(key).Named("Headline").FontSize(Theme::TitleText).Outlined(Theme::Deepened(color, 1)))
        .Named("Ribbon")
        .Padding(44, 0, 44, 12)
        .Height(128)
        .MinWidth(480)
        .MaxWidth(660);
}

Element Title(std::string_view key, Color color)
{
    // The ribbon stands above the panel, over the scrim: a tap on any of it is the dialog's, and keeps it open.
    const auto takesItsTaps = [](SceneObject& ribbon) {
        for (Graphic* part : ribbon.GetComponentsInChildren<Graphic>(Inactive::Include))
            part->SetRaycastTarget(true);
    };
    // The column gives up only 44 of its height. The ribbon starts 8 above the node's bottom and
    // is 128 high, so it ends at 136 and stands 92 above the node. The tap step comes last because
    // the ribbon's children must exist by then.
    return Node(Ribbon(key, color).Pin(Anchor::Bottom, {0, 8}).Do(takesItsTaps)).Named("Title").Height(44).Grow();
}

// The least width equals the height, so with 16 of padding on either side a text up to 24 wide
// keeps the badge round, and a longer one stretches it.
Element Badge(std::string_view key, Color color)
{
    return Stack(Label(key).FontSize(Theme::SmallText).TextColor(Theme::White))
        .Named("Badge")
        .Background({.Fill = color, .Radius = Theme::FullRadius, .Rim = 4, .Shadow = 6})
        .Padding(16, 0)
        .Height(56)
        .MinWidth(56)
        .Straddle(Anchor::TopRight, {-12, -12})
        .PassThrough();
}

} // namespace Zavrinto::Content
