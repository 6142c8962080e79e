/*
 * Builds three pieces of feedback: loot that flies, short texts that float up, and a storage plate
 * at the right edge. Each builder makes the fixed tree, then gives its presenter the templates,
 * timings and easings to work with, so the look and the tuning sit here while the motion is left
 * to the presenters. Particle effects all go through Emitter and differ only in their settings.
 * RegisterLootViews files the three builders in the UiTemplatesCatalogue.
 */
#include "content/views/LootViews.h"

#include "content/sprites/Artwork.h"
#include "content/theme/Elements.h"
#include "content/theme/Widgets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticles.h"
#include "game/ui/blimps/BlimpNotificationPresenter.h"
#include "game/ui/blimps/BlimpNotificationView.h"
#include "game/ui/hud/RightSlideInElementsPanelPresenter.h"
#include "game/ui/loot/LootFeedbackFlyItemView.h"
#include "game/ui/loot/LootFeedbackPresenter.h"
#include "game/ui/loot/LootFeedbackRegistrationComponent.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/ui/widgets/ResourceIconWidget.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

/// Plays whenever it is switched on.
Element Emitter(SpritePtr sprite, const ParticleSettings& settings)
{
    // Sprite and settings are captured by value because the lambda runs when the element is built,
    // after Emitter has returned.
    return Node().Pin(Anchor::Center).With<UiParticles>([sprite, settings](UiParticles& particles) {
        particles.sprite = sprite;
        // Particles are decoration drawn over the interface and must not swallow touches meant for
        // the buttons below.
        particles.SetRaycastTarget(false);
        particles.System().settings = settings;
    });
}

Element Sparks(Color color)
{
    // One burst of eight sparks in every direction. With 0.05 seconds of emission and 0.4 of life,
    // the last spark is gone after about 0.45 seconds.
    return Emitter(Shapes::Sparkle(), {.Duration = 0.05f,
                                       .Burst = 8,
                                       .SpreadAngle = 180,
                                       .StartLifetime = 0.4f,
                                       .StartSpeed = {260, 460},
                                       .StartSize = {36, 60},
                                       .StartColors = {color, Theme::White},
                                       .Drag = 3,
                                       .EndSize = 0.3f});
}

Element Trail(Color color)
{
    // World space leaves each spark where it was born, so a moving item draws a tail; in local
    // space the sparks would travel along with it. At 30 a second and 0.35 seconds of life, about
    // ten are alive at once.
    return Emitter(Shapes::Sparkle(), {.Loop = true,
                                       .Space = SimulationSpace::World,
                                       .RatePerSecond = 30,
                                       .ShapeScale = {50, 50, 0},
                                       .StartLifetime = 0.35f,
                                       .StartSpeed = 0,
                                       .StartSize = {30, 56},
                                       .StartColors = {color, Theme::White},
                                       .EndSize = 0.2f});
}

Element FlyItem(Color sparkColor)
{
    // The trail and both spark effects start hidden. As an emitter plays when switched on, the
    // item view decides when each one fires by activating it.
    return Widget<LootFeedbackFlyItemView>([sparkColor](auto& item) {
        return Node(Trail(sparkColor).Named("Trail").Hidden().Into(item.particleTrail),
                    Sparks(sparkColor).Named("StartEffect").Hidden().Into(item.startEffect),
                    Sparks(sparkColor).Named("EndEffect").Hidden().Into(item.endEffect),
                    ResourceIcon(110).Pin(Anchor::Center).Into(item.resourceIconWidget).Into(item.iconWidgetTransform),
                    OutlinedLabel()
                        .Named("Amount")
                        .FontSize(Theme::ButtonText)
                        .Size(300, 64)
                        .Pin(Anchor::Center, {0, -74})
                        .Into(item.amountText))
            .PassThrough()
            .Opacity(1)
            .Into(item.canvasGroup);
    });
}

/// A fountain of money.
Element Burst(SpritePtr sprite)
{
    // Gravity brings the money down again within its life. A piece shot straight up at 1000 peaks
    // after 1000 / 2100 = 0.48 seconds, about 238 units up, and ends at 0.8 seconds still 128
    // above its start. At 650 it peaks near 101 and ends 152 below.
    return Emitter(std::move(sprite), {.Duration = 0.05f,
                                       .Burst = 7,
                                       .ShapeScale = {60, 20, 0},
                                       .SpreadAngle = 32,
                                       .StartLifetime = 0.8f,
                                       .StartSpeed = {650, 1000},
                                       .StartSize = {64, 88},
                                       .StartRotation = {-30, 30},
                                       .Spin = {-200, 200},
                                       .Gravity = {0, -2100, 0}});
}

void BuildLootFeedback(SceneObject& root)
{
    auto& loot = Bare<LootFeedbackPresenter>(root, [](auto& view) {
        return Node(Node().Named("Items").Pin(Anchor::Center).PassThrough().Into(view.lootFeedbackItemsRoot));
    });
    // Gains and losses use the same item and differ only in the colour of their sparks and trail,
    // gold or red.
    loot.templateLootFeedbackFlyItemView = MakeTemplate("LootItem", FlyItem(Theme::Gold));
    loot.templateLootFeedbackFlyItemNegativeView = MakeTemplate("LootItemNegative", FlyItem(Theme::Red));
    // The field names do not match the art: the coin field takes the Cash sprite and the cash
    // field below takes the TownFunds sprite. The template names follow the sprites.
    loot.templateCoinBurstView = MakeTemplate("CashBurst", Burst(Artwork::Cash()));
    loot.templateCashBurstView = MakeTemplate("TownFundsBurst", Burst(Artwork::TownFunds()));
    // These values are in seconds for the times and in canvas units for the radius and the height.
    loot.prePoolItemsAmount = 6;
    loot.appearTime = 0.3f;
    loot.itemJumpRadius = 130;
    loot.waitTimeOnTheGround = 0.35f;
    loot.itemFlyDuration = 0.6f;
    loot.jumpHeight = 90;
    loot.jumpEase = Ease::InSine;
    loot.dieWithoutLootFeedbackTime = 0.3f;
    loot.negativeFadeDuration = 0.5f;
}

void BuildBlimps(SceneObject& root)
{
    // Made once, outside the presenter's own tree, and used only as a template; the lambda fills
    // the fields of the view on the blimp itself.
    const Element blimp = Widget<BlimpNotificationView>([](auto& view) {
        // It floats over anything, so its letters need a heavier edge than a label on a panel.
        const auto heavyEdge = [](Text& text) {
            // A local copy, so the heavier outline stays with this text and the theme's shared
            // material is unchanged.
            FontMaterial material = Theme::Outline();
            material.OutlineWidth = 0.13f;
            material.ShadowSoftness = 0.4f;
            text.SetFontMaterial(material);
        };
        return OutlinedLabel()
            .FontSize(Theme::HeadingText)
            .Edit<Text>(heavyEdge)
            .Wrapped()
            .Size(640, 140)
            .Pin(Anchor::Center)
            .Into(view.notificationText)
            .Into(view.notificationTransform);
    });
    // The root holds only the empty container that blimps are placed in.
    auto& blimps = Bare<BlimpNotificationPresenter>(
        root, [](auto& view) { return Node(Node().Named("Blimps").Fill().Into(view.blimpNotificationContent)); });
    blimps.templateBlimpNotificationView = MakeTemplate("Blimp", blimp);
    blimps.maxQueuedBlimpNotifications = 5;
    blimps.blimpNotificationMovementEndValue = 140;
    blimps.blimpNotificationEffectDuration = 1.8f;
    // The delay and the fade add up to 1.1 + 0.6 = 1.7 seconds, within the 1.8 of the whole
    // effect. Keep the sum below that duration when tuning, or the text may be cut off before it
    // has faded.
    blimps.blimpNotificationAlphaDelay = 1.1f;
    blimps.blimpNotificationAlphaDuration = 0.6f;
    blimps.blimpNotificationSpawnOffset = 100;
}

void BuildStorageSlideIn(SceneObject& root)
{
    // Loot flies to the icon and the icon wobbles in answer, so both targets are the object that
    // carries the component. The plate around it stays still.
    const auto aimAtItself = [](LootFeedbackRegistrationComponent& target) {
        target.lootFeedbackTarget = &target.Object();
        target.wobbleTarget = &target.Object();
    };
    auto& storage = Hud<RightSlideInElementsPanelPresenter>(root, [&](auto& view) {
        // The plate hangs from a node of zero size pinned to the right edge, which serves as a
        // fixed origin. The presenter is given only the inner node to slide, so the origin never
        // moves.
        return Node(Node(Column(Icon(Emoji("📦"), 120)
                                    .With<LootFeedbackRegistrationComponent>(aimAtItself)
                                    .Into(view.lootFeedbackRegistration),
                                Label("Base.Navigation.Storage").FontSize(Theme::SmallText))
                             .Named("Storage")
                             .Background(Theme::Plate)
                             .Padding(Theme::Gap)
                             .Gap(4)
                             .Pin(Anchor::Right)
                             .Into(view.storageSliderRoot))
                        .Named("RightEdge")
                        .Size(0)
                        .Pin(Anchor::Right)
                        .PassThrough());
    });
    // The plate overshoots a little as it arrives and gathers speed as it leaves.
    storage.easeInEffect = Ease::OutBack;
    storage.easeOutEffect = Ease::InQuad;
}

} // namespace

void RegisterLootViews()
{
    using Catalogue = UiTemplatesCatalogue;
    Catalogue::Register(&Catalogue::LootFeedback, BuildLootFeedback);
    Catalogue::Register(&Catalogue::BlimpNotification, BuildBlimps);
    Catalogue::Register(&Catalogue::RightSlideInElementsPanel, BuildStorageSlideIn);
}

} // namespace Zavrinto::Content
