/*
 * Paints the town scene in layers: sky, sunburst and clouds, then hills, street, houses and logo,
 * each laid over the ones before it. Everything that stands on the ground is placed from
 * StreetLevel, so a change there moves sky, hills, street and town together. Cloud and House can
 * also be used outside this scene.
 */
#include "content/views/TitleScenery.h"

#include "content/theme/Containers.h"
#include "content/theme/Labels.h"
#include "content/theme/Painting.h"
#include "content/theme/Pictures.h"

namespace Zavrinto::Content {

using namespace Engine;

namespace {

constexpr Color Glass = Color::Hex(0xBDEBFF);
constexpr Color Leaves = Color::Hex(0x3FAE4A);
constexpr Color Grass = Color::Hex(0x7ED251);
constexpr Color Asphalt = Color::Hex(0x66727F);
/// Above the screen's lower edge.
constexpr float StreetLevel = 560;

SpritePtr CloudSprite()
{
    return SharedSprite("Cloud", {400, 200}, [](Painting& painting) {
        painting.Fill(Figure::Line({16, 15}, {84, 15}, 26), Theme::White)
            .Fill(Figure::Circle({36, 24}, 16), Theme::White)
            .Fill(Figure::Circle({58, 28}, 20), Theme::White);
    });
}

Element Hill(Color color, Vector2 size, Vector2 place)
{
    // The circle is centred on the canvas edge, so half of it shows as a dome. It is painted white
    // for Colored to tint, which lets both hills share one sprite.
    const SpritePtr dome = SharedSprite(
        "Hill", {640, 320}, [](Painting& painting) { painting.Fill(Figure::Circle({50, 0}, 49), Theme::White); });
    return Picture(dome, size.x, size.y).Named("Hill").Colored(color).Pin(Anchor::Bottom, place);
}

Element Tree(float size)
{
    const auto crown = [](Color color, float side) { return Icon(Shapes::Disc(), side).Colored(color); };
    // The trunk comes first so that the crown covers its top. At size 150 the box is 210 high: the
    // trunk rises to 90 and the crown reaches down to 60.
    return Node(Shape(Theme::Flat(Theme::SoftInk, 6)).Size(size * 0.16f, size * 0.6f).Pin(Anchor::Bottom),
                crown(Leaves, size).Pin(Anchor::Top),
                crown(Grass, size * 0.36f).Pin(Anchor::Top, {-size * 0.16f, -size * 0.16f}))
        .Named("Tree")
        .Size(size, size * 1.4f);
}

Element Street()
{
    const auto dash = [](int) { return Shape(Theme::Pill(Theme::White)).Size(84, 12); };
    // The asphalt leaves 30 of sand above and 18 below, so its middle lies 6 under that of the
    // strip; the dashes are shifted by -6 to match.
    return Node(Backdrop(Grass, Leaves),
                Node(Tint(Theme::Sand), Tint(Asphalt).Fill(0, 30, 0, 18),
                     Row().AddEach(10, dash).Gap(64).Pin(Anchor::Center, {0, -6}))
                    .Height(170)
                    .DockTop(),
                Icon(Emoji("🚗"), 136).Pin(Anchor::Top, {250, 30}).Bobbing(4, 0.4f))
        .Named("Street")
        .Height(StreetLevel)
        .DockBottom();
}

Element Town()
{
    // Bottom alignment puts houses of different heights on one ground line, which lies 8 below the
    // street's upper edge so that no gap shows.
    return Row(Tree(130), House(Color::Hex(0xFFB5A0), Theme::Teal, 2), House(Color::Hex(0xFFE08A), Theme::Red, 3),
               House(Theme::Cream, Theme::Blue.Shaded(0.85f), 4), House(Color::Hex(0xCDB4F6), Theme::Orange, 2),
               House(Color::Hex(0xA8E6CF), Theme::Red, 1), Tree(150))
        .Named("Town")
        .Align(Anchor::Bottom)
        .Gap(8)
        .Pin(Anchor::Bottom, {0, StreetLevel - 8});
}

Element Logo()
{
    return Column(Label().Saying("Brimvale").FontSize(200).Outlined(Theme::Ink).TextColor(Theme::Gold),
                  Ribbon({}, Theme::Red).Saying("TOWN").FontSize(84).MinWidth(420))
        .Named("Logo")
        .Gap(0);
}

} // namespace

Element TitleScenery()
{
    // The hills reach 4 below StreetLevel and come before the street, which hides their lower
    // edge.
    return Node(Backdrop(Theme::Sky.Shaded(0.92f), Theme::Haze).Fill(0, 0, 0, StreetLevel),
                Node(Sunburst(1100, Theme::White.WithAlpha(0.55f))).Pin(Anchor::Top, {0, -440}),
                Cloud(340).Pin(Anchor::Top, {-350, -90}).Bobbing(12, 4),
                Cloud(260).Pin(Anchor::Top, {390, -190}).Bobbing(10, 5),
                Cloud(280).Pin(Anchor::Top, {-380, -720}).Bobbing(10, 6),
                Hill(Color::Hex(0xA5E0A0), {1300, 440}, {400, StreetLevel - 4}),
                Hill(Color::Hex(0x8FD878), {1200, 330}, {-420, StreetLevel - 4}), Street(), Town(),
                Logo().Pin(Anchor::Top, {0, -260}))
        .Named("Scenery")
        .Fill();
}

Element Cloud(float width)
{
    return Picture(CloudSprite(), width, width / 2).Named("Cloud");
}

Element House(Color walls, Color roof, int floors)
{
    const Element window = Shape({.Fill = Glass, .Radius = 12, .Rim = 6}).Size(50, 58);
    const Element door = Shape({.Fill = roof.Shaded(0.8f), .Radius = 12}).Size(50, 82);
    // The lowest floor swaps its second window for the door: with 3 floors, rows 0 and 1 have
    // windows and row 2 the door. A single floor has just the door row.
    const auto floor = [&](int fromTop) {
        return fromTop + 1 < floors ? Row(window, window).Gap(20) : Row(window, door).Gap(20).Align(Anchor::Top);
    };
    return Column()
        .AddEach(floors, floor)
        .Add(Picture(Shapes::Triangle(), 190, 104).Named("Roof").Colored(roof).Straddle(Anchor::Top, {0, 36}))
        .Named("House")
        .Background({.Fill = walls, .Radius = 8})
        .Padding(22, 36, 22, 0)
        .Gap(26);
}

} // namespace Zavrinto::Content
