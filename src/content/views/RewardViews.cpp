/*
 * Builds three reward popups and registers their builders with the template catalogue. A builder
 * creates its presenter on the root it is given, and a lambda returns the element tree, whose
 * parts are stored in the presenter's fields through Into. What needs a finished presenter is done
 * after that call: BuildUnboxing adds its card templates there, and BuildOpenChest its item
 * template, its motion values and its fade clips. In BuildOpenChest the order of those last steps
 * counts, because the clips read bound parts and a duration that TuneChest sets.
 */
#include "content/views/RewardViews.h"

#include "content/sounds/Sounds.h"
#include "content/theme/Elements.h"
#include "content/theme/Widgets.h"
#include "content/views/Confetti.h"
#include "content/views/Lootbox.h"
#include "content/views/ManagerElements.h"
#include "content/views/RewardCards.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/UiAnimated.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/features/chest/view/ClaimRewardPopupPresenter.h"
#include "game/features/chest/view/LootboxView.h"
#include "game/features/chest/view/OpenChestPopupPresenter.h"
#include "game/features/chest/view/RewardChestFlyItemView.h"
#include "game/features/chest/view/RewardUnboxingPresenter.h"
#include "game/features/managers/view/ManagerBuffView.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/ui/widgets/ChestWidget.h"
#include "game/ui/widgets/ResourceIconWidget.h"
#include "game/ui/widgets/UiAnimationHandler.h"
#include "modules/audio/AudioEvent.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;
using Artwork::ChestKind;

namespace {

namespace Keys = LocaKeys::Base;

// Puts the chests on top of one another, all hidden, and lists each in the presenter with its
// asset id, so that one can be found by id and shown. The list keeps addresses, so the chests must
// live as long as it is used. The generic chest and the single reward share the wooden look and
// differ in their id alone.
Element Lootboxes(RewardUnboxingPresenter& view)
{
    const auto box = [&view](std::string assetId, ChestKind kind) {
        // The id is copied into the callback, which stays valid if it runs after box has returned;
        // the view is held by reference.
        const auto list = [&view, assetId](LootboxView& lootbox) { view.lootBoxViews.push_back({assetId, &lootbox}); };
        return Lootbox(kind).Hidden().Edit<LootboxView>(list);
    };
    // A single reward has no look of its own, and so no asset id.
    return Node(box("lootbox.generic", ChestKind::Wooden), box("", ChestKind::Wooden),
                box("lootbox.free", ChestKind::Free), box("lootbox.bronze", ChestKind::Bronze),
                box("lootbox.silver", ChestKind::Silver), box("lootbox.gold", ChestKind::Gold))
        .Named("Lootboxes")
        .Fill();
}

Element Summary()
{
    // The grid as a whole grows from 0.7 to full size in 0.3 seconds, and OutBack carries it a
    // little past 1 before it settles.
    const auto popIn = [](SceneObject& summary) {
        summary.AddComponent<AnimationPlayer>(
            AnimationClip("Pop").Track(Animated::Scale(summary), {{0, 0.7f}, {0.3f, 1, Ease::OutBack}}));
    };
    // Cells have the size of an unscaled card: three of 280 and two gaps of 32 make a row 904
    // wide.
    return Grid(3, RewardCardSize).Named("Summary").Gap(32).Pin(Anchor::Center).Do(popIn);
}

void BuildUnboxing(SceneObject& root)
{
    // Order matters for taps: ClickArea fills the popup and lies over the chests and cards, and
    // Skip follows it so that its own taps are not swallowed. Skip is bound twice, as the button
    // to press and as the container to show or hide.
    auto& unboxing = Overlay<RewardUnboxingPresenter>(root, [](auto& view) {
        return Node(Lootboxes(view),
                    Ribbon(Keys::LootboxUnboxingPopup::Headline).Pin(Anchor::Center, {0, 800}).PassThrough(),
                    Column(Paragraph().Named("Description").FontSize(38).Outlined().Into(view.rewardDescriptionText),
                           ManagerBuff(BuffValues::CurrentAndNext).Into(view.managerBuffView))
                        .Gap(Theme::SmallGap)
                        .Size(920, 250)
                        .Pin(Anchor::Center, {0, -130}),
                    Stack()
                        .Named("Revealed")
                        .Pin(Anchor::Center, {0, LootboxCardHeight})
                        .Scaled(1.6f)
                        .Into(view.spawnRewardContainer),
                    Summary().Into(view.summaryRewardContainer),
                    Element("ClickArea").Fill().Touchable(200).With<Button>().Into(view.clickArea),
                    ButtonWith(Theme::Blue, ButtonLabel(Theme::Blue, "Base.LootboxUnboxingPopup.Skip").FontSize(38))
                        .Width(270)
                        .Named("Skip")
                        .Pin(Anchor::Center, {380, -640})
                        .Into(view.skipToEndButton)
                        .Into(view.skipToEndContainer));
    });
    SetOnStage(root);
    // Both card templates use Rises, so a card made from them stays out of sight until it is
    // animated. With the default Swells it would already lie there before the chest has let it
    // out.
    unboxing.rewardCardTemplate = MakeTemplate("UnboxedCard", RewardCard(1, CardReveal::Rises));
    unboxing.managerCardRewardCardTemplate =
        MakeTemplate("UnboxedManagerCard", ManagerRewardCard(1, CardReveal::Rises));
}

void BuildClaim(SceneObject& root)
{
    // The chest icon and the reward text have no content yet and are just bound, while the other
    // texts come from fixed keys. The picture's node is 420 in size but its sunburst 560, so the
    // rays reach past it without pushing the texts apart.
    Dialog<ClaimRewardPopupPresenter>(root, [](auto& view) {
        return Column(Title(Keys::ClaimRewardPopup::Headline), Paragraph(Keys::ClaimRewardPopup::ClaimText),
                      Node(Sunburst(560), Icon(280).Pin(Anchor::Center).Bobbing().Into(view.lootboxIcon)).Size(420),
                      Heading().Named("Reward").Into(view.rewardText),
                      BuyButton(Keys::ClaimRewardPopup::Claim).Named("Claim").MinWidth(440).Into(view.claimButton));
    });
}

Element ChestReward()
{
    // Later children are drawn over earlier ones: the trail and the landing effect lie behind the
    // icon, and the amount is on top. The effects are larger than the item's 170 and spill over
    // its edges, and rootTransform is the item itself, so moving it takes them all along.
    return Widget<RewardChestFlyItemView>([](RewardChestFlyItemView& item) {
        return Node(Icon(Shapes::Sparkle(), 300)
                        .Named("Trail")
                        .Pin(Anchor::Center)
                        .Spinning(0.8f)
                        .Into(item.particleTrail),
                    Node(Sunburst(330), Confetti(170).Scaled(0.8f)).Named("Landed").Fill().Into(item.endEffect),
                    ResourceIcon(170).Fill().Into(item.resourceIconWidget),
                    OutlinedLabel()
                        .Named("Amount")
                        .FontSize(Theme::TitleText)
                        .Straddle(Anchor::Bottom, {0, -36})
                        .Into(item.amountText))
            .Size(170)
            .Pin(Anchor::Center)
            .Into(item.rootTransform);
    });
}

Element RewardTargets(OpenChestPopupPresenter& view)
{
    // Places for up to five rewards: one at the top, then two mirrored pairs, each lower and wider
    // than the one before. All lie above the opened chest, which TuneChest puts at -380. Being
    // static, the array can be read in the callback without a capture.
    static constexpr std::array<Vector2, 5> Places{{{0, 440}, {-250, 330}, {250, 330}, {-380, 40}, {380, 40}}};
    return Node().Named("Targets").Fill().AddEach(Places.size(), [&view](int index) {
        return Element("Target").Pin(Anchor::Center, Places[std::size_t(index)]).Into(view.rewardTargets);
    });
}

void TuneChest(OpenChestPopupPresenter& popup)
{
    // The chest starts small at 0.3, swells to 1.5 for the shaking and settles at 1.2 when open,
    // while it sinks from -60 to -380 and so leaves room for the rewards above it.
    popup.idleScale = Vector3(0.3f);
    popup.shakePosition = {0, -60, 0};
    popup.shakeScale = Vector3(1.5f);
    popup.chestFlyToGoalDuration = 0.6f;
    popup.openPosition = {0, -380, 0};
    popup.openScale = Vector3(1.2f);
    popup.chestOpenDuration = 0.45f;
    popup.chestOpenJumpPower = 120;
    popup.chestOpenDelayTime = 0.25f;
    popup.flyItemDuration = 0.55f;
    popup.flyItemEase = Ease::OutBack;
    popup.falloutEndDuration = 0.6f;
    popup.falloutEndJumpPower = 500;
}

void BuildOpenChest(SceneObject& root)
{
    // Filled while the tree is built and read afterwards by the two fade clips, which need the
    // scenery's canvas group.
    Handle<CanvasGroup> scenery;
    auto& popup = Bare<OpenChestPopupPresenter>(root, [&scenery](OpenChestPopupPresenter& view) {
        const auto line = [](std::string_view key, float size, float y) {
            return OutlinedLabel(key).FontSize(size).MaxWidth(960).Pin(Anchor::Center, {0, y});
        };
        const auto chime = [](Modules::AudioEvent& sound) { sound.enableSound = Sounds().Sfx_RewardUnwrap; };
        // The backgrounds and texts share the Scenery group, which starts at opacity 0 and is
        // faded as one. The chest, the targets, the rewards and the unlocks are its siblings, so
        // they stay visible while it fades. The two tap texts share one spot at -780.
        return Node(Node(Tint(Theme::Stage).Named("Stage").Touchable().Into(view.backgroundImage),
                         Tint(Theme::Scrim).Named("Scrim").Touchable().Into(view.backgroundImageTransparent),
                         line({}, 84, 620).Named("Headline").Into(view.headlineText),
                         line(Keys::RewardChestPresenter::YourRewards, 84, 720)
                             .Named("YourRewards")
                             .Hidden()
                             .With<Modules::AudioEvent>(chime)
                             .Into(view.yourRewardsText),
                         line(Keys::RewardChestPresenter::TapToOpen, Theme::HeadingText, -780)
                             .Named("TapToOpen")
                             .Pulsing()
                             .Into(view.tapToOpenText),
                         line({}, Theme::HeadingText, -780).Named("TapAction").Pulsing().Into(view.tapActionText))
                        .Named("Scenery")
                        .Fill()
                        .Opacity(0)
                        .Into(scenery)
                        .With<AnimationPlayer>()
                        .With<UiAnimationHandler>()
                        .Into(view.rewardChestAnimationHandler),
                    Element("Chest").Pin(Anchor::Center).With<ChestWidget>().Into(view.chestWidget),
                    RewardTargets(view), Element("Rewards").Fill().Into(view.rewardChestFlyItemsRoot),
                    ScrollRow(Element("Unlocks").Into(view.unlockItemsRoot))
                        .Size(1000, 200)
                        .Pin(Anchor::Center, {0, -640})
                        .Hidden()
                        .Into(view.unlockItemsScrollRect));
    });
    popup.templateRewardChestFlyItemView = MakeTemplate("ChestReward", ChestReward());
    // Must come before the In clip is made, which takes its least length from
    // chestFlyToGoalDuration.
    TuneChest(popup);

    UiAnimationHandler& fades = *popup.rewardChestAnimationHandler;
    // The fade is over after 0.25 seconds, but the clip lasts at least the 0.6 of the chest's
    // flight, so its end does not come before the chest has arrived.
    fades.inClip = AnimationClip("In")
                       .Track(Animated::Alpha(*scenery), {{0, 0}, {0.25f, 1}})
                       .LastAtLeast(popup.chestFlyToGoalDuration);
    // Starts from full opacity, so it fits on to a finished In clip.
    fades.outClip = AnimationClip("Out").Track(Animated::Alpha(*scenery), {{0, 1}, {0.5f, 0}});
}

} // namespace

void RegisterRewardViews()
{
    // Hands over the builder functions themselves, so no popup is built here. Each is paired with
    // the catalogue member it is to fill.
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::RewardUnboxingPopup, BuildUnboxing);
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::ClaimRewardPopup, BuildClaim);
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::OpenChestPopup, BuildOpenChest);
}

} // namespace Zavrinto::Content
