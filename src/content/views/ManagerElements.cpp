/*
 * Builds the reusable pieces that show a manager: a portrait, a level bar, a row with the buff,
 * and the tile of the managers list. Each piece is a Widget whose function receives the game's
 * view, describes the tree of elements, and names with Into the view's field that gets each built
 * object. Layout and wiring thus stand in one place. The tile nests the portrait and the level
 * bar, and the order of its children matters, because the name label reaches into the portrait's
 * view. The portrait and the level bar derive their lengths from one size, so they scale as a
 * whole.
 */
#include "content/views/ManagerElements.h"

#include "content/sprites/Artwork.h"
#include "content/theme/Elements.h"
#include "game/features/managers/view/ManagerBuffView.h"
#include "game/features/managers/view/ManagerListItemView.h"
#include "game/features/managers/view/ManagerProfileView.h"
#include "game/features/managers/view/ManagerProgressBarView.h"
#include "game/ui/widgets/DesaturateShaderGroupWithSharedMaterial.h"
#include "game/ui/widgets/UpgradeProgressBar.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

// The round badge that carries the level. Text and rim are fractions of the diameter: a size of
// 62.4 gives a font of about 35 and a rim of 3.9.
Element LevelMedal(UpgradeProgressBar& bar, float size)
{
    return Stack(Label().FontSize(size * 0.56f).Into(bar.upgradableText).Outlined())
        .Named("Level")
        .Background({.Fill = Theme::Orange, .Radius = Theme::FullRadius, .Rim = size / 16, .Gloss = true})
        .Size(size)
        .Pin(Anchor::Left);
}

/// Lies between the bar's fill and its label.
Element UpgradeGlow(float height)
{
    const Element arrow =
        Icon(Shapes::Arrow(), height * 0.7f).Pin(Anchor::Right, {-height / 8, 0}).Pulsing(1.25f, 0.7f);
    // LevelAndCards adds the glow to a bar that has its label already. Left as the last child it
    // would cover that label, hence the sibling index of 1.
    return Shape({.Fill = Theme::Green, .Radius = Theme::FullRadius, .Gloss = true})
        .Named("Upgradable")
        .Fill(height / 10)
        .Add(arrow)
        .Do([](SceneObject& glow) { glow.SetSiblingIndex(1); });
}

Element LevelAndCards(float height)
{
    // The medal is 1.3 times as high as the bar and sets the height of the whole. For a height of
    // 48 it measures 62.4, so the inset is 7.2 above and below, and the bar starts at 43.68, with
    // almost 19 units of it behind the medal.
    const float medal = height * 1.3f;
    return Widget<UpgradeProgressBar>([=](UpgradeProgressBar& bar) {
        bar.notUpgradableFontMaterial = Theme::OutlineOn(Theme::Orange);
        bar.upgradeableFontMaterial = Theme::OutlineOn(Theme::Green);
        const float inset = (medal - height) / 2;
        return Node(Bar(Theme::Blue, height)
                        .Into(bar.slider)
                        .Into(bar.textComponent)
                        .Add(UpgradeGlow(height).Hidden().Into(bar.isUpgradableBackground))
                        .Fill(medal * 0.7f, inset, 0, inset),
                    LevelMedal(bar, medal))
            .Height(medal)
            .Grow()
            .PassThrough();
    });
}

} // namespace

Element ManagerPortrait(float width)
{
    return Widget<ManagerProfileView>([=](ManagerProfileView& view) {
        // Every length below is in hundredths of the width. A width of 216 makes the unit 2.16,
        // the portrait about 259 high and the face about 190.
        const float unit = width / 100;
        const Element building =
            Stack(Icon(34 * unit).Into(view.buildingIcon))
                .Named("Building")
                .Background({.Radius = Theme::FullRadius, .Rim = 1.5f * unit, .RimColor = Theme::Tan})
                .Size(38 * unit);
        return Node(Picture(nullptr, width, 120 * unit).Named("Rarity").Fill().Into(view.background),
                    Icon(88 * unit).Named("Face").Pin(Anchor::Bottom, {0, 3 * unit}).Into(view.portrait),
                    building.Pin(Anchor::TopLeft, {-5 * unit, 5 * unit}))
            .Named("Portrait")
            .Size(width, 120 * unit)
            .PassThrough();
    });
}

Element ManagerLevelBar(float height)
{
    return Widget<ManagerProgressBarView>([=](ManagerProgressBarView& view) {
        // The inner widget fills the bar's own fields; Into then hands the finished
        // UpgradeProgressBar to the outer view.
        return LevelAndCards(height).Named("CardProgress").Into(view.progressBar);
    });
}

Element ManagerBuff(BuffValues values)
{
    return Widget<ManagerBuffView>([=](ManagerBuffView& view) {
        Element row = Row(Icon(84).Into(view.buffTypeImage),
                          Label(LocaKeys::Base::ManagerPopup::BuffMultiplier).TextColor(Theme::SoftInk),
                          Heading().Named("Current").Into(view.currentMultiplier));
        // With BuffValues::Current nothing is wired to upgradeMultiplierText, so code that writes
        // the next value needs the other form.
        if (values == BuffValues::CurrentAndNext) {
            row = row.Add(Icon(Shapes::Arrow(), 48).Colored(Theme::Green).Rotated(-90),
                          Heading().Named("Next").TextColor(Theme::GoodInk).Into(view.upgradeMultiplierText));
        }
        return row.Named("Buff")
            .Background(Theme::Pill(Theme::Sand))
            .Padding(40, 10)
            .PassThrough()
            .Into(view.container);
    });
}

Element ManagerListItem()
{
    return Widget<ManagerListItemView>([](ManagerListItemView& item) {
        // The portrait is 216 wide and so about 259 high. Hung 20 below the top edge it ends just
        // above 280, where the name begins.
        const Element portrait =
            ManagerPortrait(216)
                .With<DesaturateShaderGroupWithSharedMaterial>([](auto& group) { group.includeChildren = true; })
                .Into(item.desaturateGroup)
                .Into(item.managerProfileView);
        // Reads managerProfileView when the label is built, so the portrait must stay ahead of the
        // label among the card's children.
        const auto nameTheManager = [&item](Text& name) { item.managerProfileView->nameText = &name; };
        const Element card = Node(
            portrait.Pin(Anchor::Top, {0, -20}),
            Label().Named("Name").FontSize(34).Edit<Text>(nameTheManager).Size(256, 44).Pin(Anchor::Top, {0, -280}),
            ManagerLevelBar(48)
                .Width(248)
                .Pin(Anchor::Bottom, {0, 15})
                .Into(item.managerProgressBarView)
                .Into(item.levelProgressContainer),
            Icon(Emoji("🔒"), 54).Named("Locked").Pin(Anchor::Bottom, {0, 20}).Into(item.lockedOverlay),
            Badge(LocaKeys::Base::Generic::New)
                .Named("New")
                .Pin(Anchor::TopRight, {4, 8})
                .Pulsing()
                .Into(item.isNewInfo));
        // The button itself takes the tap, so that a tutorial can admit it.
        return Node(card.Named("Card").Background(Theme::Card).Fill().PassThrough())
            .Named("ManagerListItem")
            .Size(ManagerListItemSize.x, ManagerListItemSize.y)
            .Touchable()
            .With<DefaultButton>(AddTapSound)
            .Into(item.viewButton);
    });
}

} // namespace Zavrinto::Content
