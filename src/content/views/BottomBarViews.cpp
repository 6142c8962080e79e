/*
 * Builds the lower bar of the HUD: a plate behind three menu tabs, the round navigation button and
 * the settings button. A tab stacks a selected, an active and a locked look and hands each to its
 * BottomInterfaceMenuItemView, so switching looks means showing another child rather than
 * restyling one. The tabs' toggles are joined into one group on the row. The group's setting and
 * the navigation icons are applied after Hud has returned, when the presenter's fields have been
 * filled.
 */
#include "content/views/BottomBarViews.h"

#include "content/sounds/Sounds.h"
#include "content/sprites/Artwork.h"
#include "content/theme/Elements.h"
#include "content/theme/Painting.h"
#include "content/theme/Widgets.h"
#include "content/views/HudMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "game/ui/hud/BottomInterfaceMenuItemView.h"
#include "game/ui/hud/BottomInterfacePanelPresenter.h"
#include "game/ui/hud/BottomMenuItemStateViews.h"
#include "game/ui/loot/LootFeedbackRegistrationComponent.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/ui/widgets/ToggleButton.h"
#include "modules/audio/AudioEvent.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;
using HudMetrics::BottomBarHeight;

namespace {

constexpr Color BarColor = Color::Hex(0x2F78C4);
// Derived from the bar's colour, so the outlines of the titles, the tint of locked icons and the
// navigation lock follow when that changes.
constexpr Color BarInk = Theme::Deepened(BarColor, 1);
// The badge's box is measured from this too, which keeps badges at the icon's corner when the size
// changes.
constexpr float TabIconSize = 104;
constexpr float NavigationSize = 180;

// Three thick strokes share the tip at (20, 50). The shaft runs right to x = 80, and the barbs run
// back to x = 46, each 26 away from the shaft, so the arrow points left.
SpritePtr BackArrow()
{
    return SharedSprite("BackArrow", {128, 128}, [](Painting& sheet) {
        for (const Vector2& end : {Vector2(80, 50), Vector2(46, 76), Vector2(46, 24)})
            sheet.Fill(Figure::Line({20, 50}, end, 18), Theme::White);
    });
}

// The icon is centred on the tab's top edge and then moved down by 52. That is half of the default
// 104, so its top is level with the tab's; another size needs another offset.
Element TabIcon(SpritePtr sprite, float size = TabIconSize)
{
    return Icon(std::move(sprite), size).Straddle(Anchor::Top, {0, -52});
}

// Takes up the strip from 10 to 58 above the tab's lower edge.
Element TabTitle(std::string_view key)
{
    return Label(key).Named("Title").FontSize(34).Outlined(BarInk).Height(48).DockBottom(10);
}

Element Padlock()
{
    return Icon(Emoji("🔒"), 64).Named("Padlock");
}

/// The boost's time left, across the foot of the tab's icon.
Element BoostTime()
{
    return OutlinedLabel().Named("BoostTime").FontSize(36).TextColor(Theme::Gold).Size(190, 48);
}

/// A tab while it is off, and while it is on.
struct TabLooks {
    Element Active;
    Element Selected;
};

// Looks raised because it leaves the tab's box: the plate starts 26 above it and ends 60 below it.
// The second Straddle replaces the one from TabIcon. With a size of 128 and an offset of 38, the
// icon's top is 64 - 38 = 26 above the edge, level with the plate.
Element SelectedLook(SpritePtr icon)
{
    const Theme::SurfaceStyle raised{.Fill = Theme::Sky, .Rim = 5, .RimColor = Theme::Cream, .Gloss = true};
    return Node(Shape(raised).Fill(4, -26, 4, -60), TabIcon(std::move(icon), 128).Straddle(Anchor::Top, {0, -38}));
}

// Both looks carry a state view component, as do those of BoostLooks and LockedLook. Keep that in
// a new look, since MenuTab stores them all in the same fields of a tab.
TabLooks PlainLooks(const SpritePtr& icon)
{
    return {Node(TabIcon(icon)).With<BottomMenuBaseItemStateView>(),
            SelectedLook(icon).With<BottomMenuBaseItemStateView>()};
}

// Differs from PlainLooks in the active look alone, which adds an exclamation badge, a
// notification badge and the time left. The time starts hidden. Its centre is 88 below the top and
// it is 48 high, so it spans 64 to 112 and covers the icon's lower part, which ends at 104.
TabLooks BoostLooks(const SpritePtr& icon)
{
    const Element active = Widget<BottomAdItemActiveStateView>([icon](auto& view) {
        return Node(TabIcon(icon).Add(Badge().Saying("!").Into(view.exclamation),
                                      NotificationBadge(BadgeNotificationDataType::AdCampaign, BadgeLook::Mark)),
                    BoostTime().Straddle(Anchor::Top, {0, -88}).Hidden().Into(view.textComponent));
    });
    return {active, SelectedLook(icon).With<BottomMenuBaseItemStateView>()};
}

Element LockedLook(SpritePtr icon)
{
    return Node(TabIcon(std::move(icon)).Colored(BarInk.WithAlpha(0.55f)), Padlock().Straddle(Anchor::Top, {0, -58}))
        .With<BottomMenuBaseItemStateView>();
}

// `looksOf` is called once, while the callback is being made, and the callback keeps the resulting
// looks. It therefore needs no access to the function later.
Element MenuTab(std::string_view titleKey, const SpritePtr& icon, TabLooks (*looksOf)(const SpritePtr&) = PlainLooks)
{
    const auto addSound = [](Modules::AudioEvent& sound) {
        sound.onTapSound = Sounds().Sfx_TabTap;
        // Looks for a Toggle on the same object, so With<Toggle> has to stay ahead of the
        // AudioEvent in the chain below.
        sound.toggle = sound.Object().GetComponent<Toggle>();
    };
    return Widget<BottomInterfaceMenuItemView>([=, looks = looksOf(icon)](auto& tab) {
        // Only the active look starts visible. The title comes last so that it lies over the
        // selected look, whose plate would otherwise cover it.
        return Node(looks.Selected.Named("Selected").Fill().Hidden().Into(tab.selected),
                    looks.Active.Named("Active").Fill().Into(tab.active),
                    LockedLook(icon).Named("Locked").Fill().Hidden().Into(tab.inactive),
                    TabTitle(titleKey).Into(tab.text))
            .Height(BottomBarHeight)
            .EqualWidth()
            .Touchable()
            .Opacity(1)
            .template With<Toggle>()
            .Into(tab.toggle)
            .template With<Modules::AudioEvent>(addSound);
    });
}

/// On the corner of the tab's icon.
Element TabBadge(BadgeNotificationDataType type)
{
    // The box is 20 wider than the icon and centred on it, so a badge on its right corner sits 10
    // outside the icon: (124 - 104) / 2.
    return Node(NotificationBadge(type)).Named("BadgePlace").Size(TabIconSize + 20, TabIconSize).Pin(Anchor::Top);
}

Element CardsTarget()
{
    return Node()
        .Named("CardsTarget")
        .Straddle(Anchor::Top, {0, -52})
        .With<LootFeedbackRegistrationComponent>([](LootFeedbackRegistrationComponent& target) {
            target.lootFeedbackTarget = &target.Object();
            // The parent is the tab that CardsTarget was added to, so the whole tab wobbles and
            // not this empty node. The node must already be attached when this runs.
            target.wobbleTarget = target.Object().Parent();
        });
}

Element NavigationButton(BottomInterfacePanelPresenter& view)
{
    const auto disc = [](Color color) {
        return Shape({.Fill = color, .Radius = Theme::FullRadius, .Lip = 12, .Rim = 8, .Shadow = 14}).Fill();
    };
    const Element button = Widget<ToggleButton>([&view, disc](ToggleButton& toggle) {
        toggle.canBeToggledOff = false;
        // The off disc, the on disc and the image lie on top of each other in that order. The 12
        // of padding below equals the discs' lip, which centres the image on the face instead of
        // on face and lip together.
        return Clickable(Stack(disc(Theme::Grey).Named("Off").Into(toggle.toggleOffObject),
                               disc(Theme::Orange).Named("On").Into(toggle.toggleOnObject),
                               Icon(118).Into(view.mainButtonImage)))
            .Padding(0, 0, 0, 12);
    });
    // The lock has the button's size and position, so it covers it exactly when shown. The
    // surrounding node has a fixed width of 180 + 30 = 210, and the tabs share what is left of the
    // row.
    return Node(button.Named("NavigationButton")
                    .Size(NavigationSize)
                    .Pin(Anchor::Bottom, {0, 16})
                    .Opacity(1)
                    .Into(view.mainToggleButton),
                Stack(Padlock())
                    .Named("NavigationLock")
                    .Background(Theme::Pill(BarInk.WithAlpha(0.7f)))
                    .Size(NavigationSize)
                    .Pin(Anchor::Bottom, {0, 16})
                    .Hidden()
                    .Into(view.mainToggleLocked))
        .Named("Navigation")
        .Size(NavigationSize + 30, BottomBarHeight);
}

// Shaped like a tab but without a Toggle, so it never becomes the selected one. The lock fills the
// same area and is touchable, so while it shows it takes the taps meant for the button below.
Element SettingsButton(BottomInterfacePanelPresenter& view)
{
    return Node(Clickable(Node(TabIcon(Emoji("⚙️"), 96), TabTitle("Base.Navigation.Options")))
                    .Named("SettingsButton")
                    .Fill()
                    .Opacity(1)
                    .Into(view.openSettingsButton),
                Node(Padlock().Straddle(Anchor::Top, {0, -58}))
                    .Named("SettingsLock")
                    .Fill()
                    .Touchable()
                    .Hidden()
                    .Into(view.settingsLocked))
        .Named("Settings")
        .Height(BottomBarHeight)
        .EqualWidth();
}

void BuildBottomBar(SceneObject& root)
{
    namespace Texts = LocaKeys::Base::Navigation;
    using Badge = BadgeNotificationDataType;
    // It reaches past the safe area, down to the screen's edge.
    const Element plate = Shape({.Fill = BarColor, .Radius = 48, .Rim = 6, .RimColor = Theme::Cream, .Shadow = 20})
                              .Named("Plate")
                              .Fill(-8, 0, -8, -200)
                              .Touchable();

    // The plate is the row's first child and is therefore drawn behind everything else.
    // GroupToggles comes before the Into for menuToggleGroup, so that the group is there to be
    // stored.
    auto& bar = Hud<BottomInterfacePanelPresenter>(root, [&](auto& view) {
        return Node(
            Row(plate,
                MenuTab(Texts::Shop, Artwork::Chest(Artwork::ChestKind::Gold))
                    .Named("ShopTab")
                    .Add(TabBadge(Badge::ChestToCollect))
                    .Into(view.shopMenuItemView),
                MenuTab(Texts::AdsBoost, Emoji("🚀"), BoostLooks).Named("AdsTab").Into(view.adsMenuItemView),
                NavigationButton(view),
                MenuTab(Texts::Managers, Artwork::Cards())
                    .Named("ManagersTab")
                    .Add(TabBadge(Badge::ManagerToUpgrade), CardsTarget().Into(view.cardsLootFeedbackRegistration))
                    .Into(view.managersMenuItemView),
                SettingsButton(view))
                .Named("Menu")
                .Padding(HudMetrics::Margin, 0)
                .Gap(0)
                .DockBottom()
                .Do(GroupToggles)
                .Into(view.menuToggleGroup));
    });
    // Possible only now, because the callback above sets menuToggleGroup. Switching off is allowed
    // so that the bar can have no selected tab, which is also how it is built.
    bar.menuToggleGroup->allowSwitchOff = true;
    // NavigationButton builds its image without a sprite. The presenter gets these three pictures
    // along with that image.
    bar.quarterIcon = Emoji("🏘️");
    bar.cityIcon = Emoji("🗺️");
    bar.backIcon = BackArrow();
}

} // namespace

void RegisterBottomBarViews()
{
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::BottomInterfacePanel, BuildBottomBar);
}

} // namespace Zavrinto::Content
