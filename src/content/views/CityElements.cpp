/*
 * Supplies the building blocks that the city's dialogs share: a stage for a picture, caption rows,
 * a button with a price and a level star. ResourceRow builds on FactRow, so rows with and without
 * a resource line up alike.
 */
#include "content/views/CityElements.h"

#include "content/sprites/Artwork.h"
#include "content/theme/Elements.h"
#include "content/theme/Widgets.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/ResourceIconWidget.h"
#include "game/ui/widgets/ResourceItemView.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

constexpr float FactIconSize = 80;

// Grows to take the free width, which pushes the value to the right.
Element FactCaption(std::string_view key)
{
    return Label(key).TextColor(Theme::SoftInk).Align(Anchor::Left).Grow();
}

} // namespace

Element Showcase(const Element& picture, float height)
{
    constexpr Theme::SurfaceStyle Sky{.Fill = Color::Hex(0x9ADBFB), .Rim = 5};
    // Only the rays are clipped, in a box set in by the rim's 5 units so that they don't paint
    // over it. The picture is outside that box and may stand out.
    return Stack(Node(Sunburst(height * 1.9f, Theme::White)).Fill(Sky.Rim).Clipped(), picture)
        .Named("Showcase")
        .Background(Sky)
        .Height(height)
        .Grow();
}

Element FactRow(std::string_view key, const Element& value)
{
    return ListRow(FactCaption(key), value).Gap(Theme::SmallGap);
}

Element ResourceRow(std::string_view key)
{
    // The key is copied into a string, since the view's text might be gone when the callback runs.
    return Widget<ResourceItemView>([key = std::string(key)](auto& view) {
        return FactRow(key, Row(ResourceIcon(FactIconSize).Into(view.resourceIconWidget),
                                Heading().Named("Amount").Into(view.amountText))
                                .Gap(Theme::SmallGap));
    });
}

Element OfferButton(std::string_view key)
{
    const Element price = Widget<ResourceItemView>([](auto& view) {
        return Row(ResourceIcon(72).Into(view.resourceIconWidget),
                   ButtonLabel(Theme::Green).Named("Amount").Into(view.amountText))
            .Named("Price")
            .Gap(Theme::SmallGap);
    });
    return ButtonWith(Theme::Green, ButtonLabel(Theme::Green, key), price)
        .Named("BuyButton")
        .Gap(Theme::Gap)
        .MinWidth(480);
}

// Everything scales with `size`: at 100, the number is 34 high and sits 3 below the centre.
Element LevelStar(float size)
{
    return Stack(Icon(Artwork::Influence(), size),
                 OutlinedLabel().Named("Level").FontSize(size * 0.34f).Pin(Anchor::Center, {0, -size * 0.03f}))
        .Named("LevelStar");
}

} // namespace Zavrinto::Content
