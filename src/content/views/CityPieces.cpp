/*
 * Lays out a resource's icon and amount, a caption or a picture in themed rows, boxes and buttons.
 * The resource row and the offer button each wrap their layout in a ResourceItemView and store the
 * icon and amount objects in that view, which can then fill them without knowing the layout.
 */
#include "content/views/CityPieces.h"

#include "content/sprites/Artwork.h"
#include "content/theme/Pieces.h"
#include "content/theme/Widgets.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/ResourceIconWidget.h"
#include "game/ui/widgets/ResourceItemView.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

constexpr float FactIconSize = 80;

Piece FactCaption(std::string_view key)
{
    return Label(key).TextColor(Theme::SoftInk).Align(Anchor::Left).Grow();
}

} // namespace

Piece Showcase(const Piece& picture, float height)
{
    // The sunburst is larger than the box, 380 for a height of 200, so its node is clipped inside
    // the rim. The picture lies outside that node and is not cut by it.
    constexpr Theme::SurfaceStyle Sky{.Fill = Color::Hex(0x9ADBFB), .Rim = 5};
    return Stack(Node(Sunburst(height * 1.9f, Theme::White)).Fill(Sky.Rim).Clipped(), picture)
        .Named("Showcase")
        .Background(Sky)
        .Height(height)
        .Grow();
}

Piece FactRow(std::string_view key, const Piece& value)
{
    return ListRow(FactCaption(key), value).Gap(Theme::SmallGap);
}

Piece ResourceRow(std::string_view key)
{
    // The key is copied, because a string_view could dangle by the time the lambda runs.
    return Widget<ResourceItemView>([key = std::string(key)](auto& view) {
        return FactRow(key, Row(ResourceIcon(FactIconSize).Into(view.resourceIconWidget),
                                Heading().Named("Amount").Into(view.amountText))
                                .Gap(Theme::SmallGap));
    });
}

Piece OfferButton(std::string_view key)
{
    const Piece price = Widget<ResourceItemView>([](auto& view) {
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

Piece LevelStar(float size)
{
    // Text and offset grow with the star: size 100 gives a font of 34.
    return Stack(Icon(Artwork::Influence(), size),
                 OutlinedLabel().Named("Level").FontSize(size * 0.34f).Pin(Anchor::Center, {0, -size * 0.03f}))
        .Named("LevelStar");
}

} // namespace Zavrinto::Content
