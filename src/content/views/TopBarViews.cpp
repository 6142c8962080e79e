/*
 * Builds the upper bar of the HUD: player level, three currency counters, the cash shown in
 * quarter mode, and a column at each side for ad and survey offers. The functions describe
 * elements, and Into stores the built components in the fields of the presenter, widget or
 * mediator that drives them. The level star, the currency icons and the cash icon are also set up
 * as loot targets, so that loot feedback finds them through the same presenters.
 */
#include "content/views/TopBarViews.h"

#include "content/sprites/Artwork.h"
#include "content/theme/Elements.h"
#include "content/theme/Widgets.h"
#include "content/views/AdViews.h"
#include "content/views/HudMetrics.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "game/features/survey/view/SurveyOfferMediator.h"
#include "game/ui/hud/InfluenceLevelPresenter.h"
#include "game/ui/hud/PlayerLevelHudTopPanelAnimationView.h"
#include "game/ui/hud/TopInterfacePanelPresenter.h"
#include "game/ui/loot/LootFeedbackRegistrationComponent.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/ui/widgets/ResourceIconWidget.h"
#include "game/ui/widgets/ToggleView.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;
using namespace HudMetrics;

namespace {

constexpr Theme::SurfaceStyle CounterStyle{
    .Fill = Theme::Navy, .Radius = Theme::FullRadius, .Rim = 4, .RimColor = Theme::Cream, .Shadow = 10};

/// An icon that loot flies to, and that wobbles when it lands.
Element AsLootTarget(const Element& icon, Handle<LootFeedbackRegistrationComponent>& registration)
{
    // The component is pointed at the object it sits on, so the icon is both where loot lands and
    // what wobbles. Nothing is captured, and the same setup serves any icon.
    const auto aimAtItself = [](LootFeedbackRegistrationComponent& target) {
        target.lootFeedbackTarget = &target.Object();
        target.wobbleTarget = &target.Object();
        target.hudWobbleStrength = 0.3f;
    };
    return icon.With<LootFeedbackRegistrationComponent>(aimAtItself).Into(registration);
}

/// The plus has no room to be large, so it is hit well beyond what shows.
Element ShopButton()
{
    // The bottom padding of 5 equals the lip, which keeps the plus centred on the face above it.
    return Clickable(Stack(Icon(Shapes::Plus(), 30))
                         .Background({.Fill = Theme::Green, .Radius = Theme::FullRadius, .Lip = 5, .Gloss = true})
                         .Padding(0, 0, 0, 5)
                         .Size(60))
        .Named("ShopButton")
        .Touchable(30);
}

Element Currency(TopInterfacePanelPresenter::Counter& counter)
{
    // The icon's centre lies 22 inside the left edge, so at 84 wide it reaches to 64, and the left
    // padding of 66 starts the amount just clear of it. Change these numbers together. The element
    // that AsLootTarget returns is still the icon, so a second Into can take its widget.
    return Row(Label().Named("Amount").FontSize(40).TextColor(Theme::White).Grow().Into(counter.amountText),
               AsLootTarget(ResourceIcon(84).Straddle(Anchor::Left, {22, 0}), counter.lootFeedbackRegistration)
                   .Into(counter.iconWidget))
        .Background(CounterStyle)
        .Padding(66, 0, 18, 0)
        .Gap(4)
        .Height(CurrencyRowHeight)
        .EqualWidth()
        .Opacity(1);
}

Element CurrencyForSale(TopInterfacePanelPresenter::Counter& counter)
{
    // This padding replaces the one set in Currency, with less room at the right because the shop
    // button closes the row there. The growing amount label pushes the button to that end.
    return Currency(counter).Padding(66, 0, 8, 0).Add(ShopButton().Into(counter.shopButton));
}

void AuthorLevelUpClips(PlayerLevelHudTopPanelAnimationView& sign)
{
    // The container must already be filled, since it is dereferenced here and the clips keep
    // animating that object.
    SceneObject& arrow = *sign.animationContainer;
    sign.levelUpAnimationStart =
        AnimationClip("LevelUpStart")
            .Track(Animated::Scale(arrow), {{0, 0}, {0.35f, 1, Ease::OutBack}})
            .EventAtEnd({&sign, &PlayerLevelHudTopPanelAnimationView::OnStartAnimationFinished});
    // The loop begins and ends at scale 1, where the start clip stops, so neither the change of
    // clip nor a new round makes the arrow jump.
    sign.levelUpAnimationLoop =
        AnimationClip("LevelUpLoop").Track(Animated::Scale(arrow), {{0, 1}, {0.4f, 1.22f}, {0.8f, 1}}).Loop();
}

Element LevelUpSign()
{
    // The sign starts hidden and neither clip shows it; whoever plays them must do so. It is 68
    // wide and centred 34 inside the right edge, so it ends flush with the level button. The clips
    // are authored on the outer element because they need the container that the inner one fills.
    // The word template is required since the type of sign is not known until the lambda is
    // instantiated.
    return Widget<PlayerLevelHudTopPanelAnimationView>([](auto& sign) {
        return Node(Stack(Sunburst(150), Shape({.Fill = Theme::Green, .Radius = Theme::FullRadius, .Rim = 5}).Fill(),
                          Icon(Shapes::Arrow(), 42))
                        .Named("LevelUp")
                        .Size(68)
                        .Straddle(Anchor::Right, {-34, 0})
                        .Hidden()
                        .With<AnimationPlayer>()
                        .Into(sign.animationComponent)
                        .Into(sign.animationContainer))
            .Named("LevelUpSign")
            .Fill()
            .template Edit<PlayerLevelHudTopPanelAnimationView>(AuthorLevelUpClips);
    });
}

Element Level()
{
    return Widget<InfluenceLevelPresenter>([](auto& view) {
        // The star reaches 26 + 56 = 82 from the left while the bar starts at 72, so the star,
        // added later, covers the bar's first 10 units.
        const Element star =
            Icon(Artwork::Influence(), 112)
                .Named("Star")
                .Straddle(Anchor::Left, {26, 0})
                .Add(OutlinedLabel().Named("Level").FontSize(42).Fill(24, 34, 24, 26).Into(view.levelText));
        return Clickable(Row(Bar(Theme::Sky, 40).Colored(Theme::Navy.Shaded(0.5f)).Into(view.xpProgressBar),
                             AsLootTarget(star, view.xpLootFeedbackRegistrationComponent),
                             LevelUpSign().Into(view.playerLevelHudTopPanelAnimationView))
                             .Background(CounterStyle))
            .Named("LevelButton")
            .Padding(72, 0, 18, 0)
            .Size(216, CurrencyRowHeight)
            .Touchable(22)
            .Opacity(1)
            .Into(view.levelButton);
    });
}

Element Cash(TopInterfacePanelPresenter& view)
{
    return Row(AsLootTarget(Icon(Artwork::Cash(), 92), view.idleResourceLootFeedbackRegistration),
               Label().Named("Amount").FontSize(58).TextColor(Theme::GoodInk).Grow().Into(view.inQuarterAmountText))
        .Named("Cash")
        .Background(Theme::Plate)
        .Padding(16, 0, 16, Theme::Plate.Lip)
        .Gap(6)
        .Size(CashWidth, QuarterRowHeight)
        .Opacity(1);
}

/// For the buttons that come and go at one side of the town.
Element SideColumn(Vector2 corner)
{
    // Any corner but TopLeft gets the inset of the right side, so pass TopLeft or TopRight.
    const float inset = corner == Anchor::TopLeft ? Margin : -Margin;
    return Column().Pin(corner, {inset, -TopHeight - Theme::Gap}).Opacity(1);
}

/// Shown by its mediator while the player is invited to a survey.
Element SurveyOffer()
{
    return Widget<SurveyOfferMediator>([](SurveyOfferMediator& mediator) {
        return Column(IconButton(Emoji("📝"), Theme::Orange).Named("SurveyButton").Into(mediator.button))
            .Named("SurveyOfferButton");
    });
}

void BuildTopBar(SceneObject& root)
{
    Hud<TopInterfacePanelPresenter>(root, [](auto& view) {
        // Icons stick out to the left of their counters, by 42 - 22 = 20 for a currency and 56 -
        // 26 = 30 for the star. The gap of 34 and the extra 22 of left padding make room for them.
        // The level has a fixed width and the three currencies share the rest equally. The toggle
        // needs two sides, so an empty node stands for the state without cash.
        return Node(Row(Level(), Currency(view.cityCurrency).Named("TownFunds"),
                        CurrencyForSale(view.specialCurrency).Named("Coins"),
                        CurrencyForSale(view.premiumCurrency).Named("Gems"))
                        .Named("Currencies")
                        .Padding(Margin + 22, 0, Margin, 0)
                        .Gap(34)
                        .DockTop(CurrencyRowTop),
                    EitherOr(Cash(view), Node().Named("NoCash"))
                        .Named("QuarterMode")
                        .Pin(Anchor::TopRight, {-Margin, -QuarterRowTop})
                        .Into(view.quarterModeToggle),
                    AdHudOffers(SideColumn(Anchor::TopRight).Named("AdOffers")),
                    SideColumn(Anchor::TopLeft).Named("SurveyOffer").Add(SurveyOffer()));
    });
}

} // namespace

void RegisterTopBarViews()
{
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::TopInterfacePanel, BuildTopBar);
}

} // namespace Zavrinto::Content
