/*
 * Builds a chest with its rays, confetti, hints and chime, and the animator that plays it.
 * BuildLootbox first builds the tree, which fills the handles in Parts, and then turns each state
 * into a clip that dereferences them. LootboxView's triggers start the empty, enter, open and
 * leave states, and entering and opening each run on into a looping wait. Clips hand over to one
 * another by ending on the values that the next one starts from.
 */
#include "content/views/Lootbox.h"

#include "content/sounds/Sounds.h"
#include "content/theme/Elements.h"
#include "content/views/ChestGraphics.h"
#include "content/views/Confetti.h"
#include "engine/animation/Animator.h"
#include "engine/animation/UiAnimated.h"
#include "game/features/chest/view/LootboxView.h"
#include "modules/audio/AudioEvent.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

constexpr float ClosedHeight = -60;
constexpr float ClosedScale = 1.5f;
constexpr float OpenHeight = -540;
constexpr float OpenScale = 1;
constexpr float DropHeight = 900;
// Taken from the size of the chest, so the lid still clears the body if the graphic is resized.
constexpr float LidLift = ChestGraphicSize * 0.22f;
constexpr float LidTilt = 14;

// Handles to the parts that clips move or switch. They are empty until the tree has been built, so
// making a clip earlier would dereference nothing.
struct Parts {
    Handle<SceneObject> Chest;
    Handle<SceneObject> Body;
    Handle<SceneObject> Lid;
    Handle<SceneObject> Rays;
    Handle<SceneObject> Confetti;
    Handle<SceneObject> OpenHint;
    Handle<SceneObject> ContinueHint;
    Handle<SceneObject> Chime;
};

// Puts back what the other clips change, so the box can be used again. The chime, confetti and
// hints must be hidden here, since showing an object that is already active would not start it
// anew.
AnimationClip Empty(const Parts& box)
{
    AnimationClip clip(LootboxView::EmptyState);
    clip.Set(Animated::Scale(*box.Chest), 0)
        .Set(Animated::Scale(*box.Rays), 0)
        .Set(Animated::Angle(*box.Body), 0)
        .Set(Animated::Scale(*box.Body), 1)
        .Set(Animated::LocalY(*box.Lid), 0)
        .Set(Animated::Angle(*box.Lid), 0)
        .Set(Animated::LocalY(*box.Rays), ClosedHeight)
        .Hide(*box.Confetti)
        .Hide(*box.OpenHint)
        .Hide(*box.ContinueHint)
        .Hide(*box.Chime);
    return clip;
}

AnimationClip Enter(const Parts& box)
{
    AnimationClip clip(LootboxView::EnterState);
    // The chest falls from 900 to -60 in 0.25 seconds. Only then does the body squash to 0.78 of
    // its height and spring back, and the rays open at the same moment, so the landing seems to
    // set them off.
    clip.Track(Animated::LocalY(*box.Chest), {{0, DropHeight}, {0.25f, ClosedHeight, Ease::InQuad}})
        .Track(Animated::Scale(*box.Chest), {{0, 0.6f}, {0.25f, ClosedScale}})
        .Track(Animated::ScaleY(*box.Body), {{0.25f, 1}, {0.32f, 0.78f}, {0.5f, 1, Ease::OutBack}})
        .Track(Animated::Scale(*box.Rays), {{0.25f, 0}, {0.5f, 1, Ease::OutBack}})
        .Show(*box.Chime);
    return clip;
}

AnimationClip WaitClosed(const Parts& box)
{
    // Enter names this state as the one to follow it, so the two strings must stay equal.
    AnimationClip clip("Loot_Closed");
    // The shake runs from 0.5 to 1.02 seconds and the clip lasts 1.4, so the chest rests 0.38 +
    // 0.5 = 0.88 seconds between shakes.
    clip.Track(Animated::Angle(*box.Body), {{0.5f, 0}, {0.58f, 6}, {0.7f, -6}, {0.82f, 4}, {0.94f, -2}, {1.02f, 0}})
        .Track(Animated::Scale(*box.Body), {{0.5f, 1}, {0.7f, 1.07f}, {1.02f, 1}})
        .Show(*box.OpenHint)
        .LastAtLeast(1.4f)
        .Loop();
    return clip;
}

AnimationClip Open(const Parts& box)
{
    // Switching off first restarts confetti that is still active from the tap before; switching on
    // alone would then do nothing. The handle is copied because Parts is gone once BuildLootbox
    // returns.
    const auto burst = [confetti = box.Confetti] {
        confetti->SetActive(false);
        confetti->SetActive(true);
    };
    AnimationClip clip(LootboxView::OpenState);
    // Without a start value, these do nothing visible on later taps, when the chest is already up.
    // The lid and body tracks do have one, so every tap shuts the lid and tosses it again.
    clip.To(Animated::LocalY(*box.Chest), OpenHeight, 0.2f)
        .To(Animated::Scale(*box.Chest), OpenScale, 0.2f)
        .To(Animated::LocalY(*box.Rays), LootboxCardHeight, 0.2f)
        .To(Animated::Angle(*box.Body), 0, 0.1f)
        .Track(Animated::Scale(*box.Body), {{0, 1}, {0.08f, 0.86f}, {0.35f, 1, Ease::OutBack}})
        .Track(Animated::LocalY(*box.Lid), {{0, 0}, {0.16f, LidLift * 1.6f, Ease::OutQuad}, {0.35f, LidLift}})
        .Track(Animated::Angle(*box.Lid), {{0, 0}, {0.16f, LidTilt * 1.8f}, {0.35f, LidTilt}})
        .Track(Animated::Scale(*box.Rays), {{0, 0.4f}, {0.35f, 1, Ease::OutBack}})
        .Event(0.16f, {box.Confetti.Get(), burst})
        .Hide(*box.OpenHint)
        .Show(*box.ContinueHint);
    return clip;
}

AnimationClip WaitOpen(const Parts& box)
{
    AnimationClip clip("Loot_Opened");
    // Starts and ends at LidLift, where Open leaves the lid, so neither the change of state nor
    // the loop makes it jump.
    clip.Track(Animated::LocalY(*box.Lid), {{0, LidLift}, {0.8f, LidLift + 10}, {1.6f, LidLift}}).Loop();
    return clip;
}

AnimationClip Leave(const Parts& box)
{
    AnimationClip clip("Loot_End");
    clip.To(Animated::Scale(*box.Chest), 0, 0.15f, Ease::InQuad)
        .To(Animated::LocalY(*box.Rays), 0, 0.25f)
        .To(Animated::Scale(*box.Rays), 1.3f, 0.25f)
        .Show(*box.ContinueHint);
    return clip;
}

void AddStates(Animator& animator, const Parts& box)
{
    animator.AddState(Empty(box)).When(If::Trigger(LootboxView::ResetTrigger));
    animator.AddState(Enter(box)).When(If::Trigger(LootboxView::EnterTrigger)).Then("Loot_Closed");
    animator.AddState(WaitClosed(box));
    animator.AddState(Open(box)).When(If::Trigger(LootboxView::ClickTrigger)).Then("Loot_Opened");
    animator.AddState(WaitOpen(box));
    animator.AddState(Leave(box)).When(If::Trigger(LootboxView::SkipToEndTrigger));
}

// Belongs to the chest but not to its body, so it drops and scales with the chest yet stays level
// while the body shakes.
Element Counter(LootboxView& view)
{
    return Icon(Shapes::Disc(48), 96)
        .Named("Counter")
        .Colored(Theme::Red)
        .Into(view.remainingRewardCounter)
        .Add(
            Label().FontSize(56).Outlined(Theme::Deepened(Theme::Red, 1)).Fill().Into(view.remainingRewardCounterText));
}

// Both hints stand at the same spot, so the clips must not show them together.
Element Hint(std::string_view key)
{
    return OutlinedLabel(key).Named("Hint").FontSize(Theme::HeadingText).Pin(Anchor::Center, {0, -820}).Pulsing();
}

void BuildLootbox(SceneObject& root, Artwork::ChestKind kind)
{
    // Added before the tree, because Counter writes into its fields while the tree is being put
    // together.
    auto& view = root.AddComponent<LootboxView>();
    const auto chime = [](Modules::AudioEvent& sound) { sound.enableSound = Sounds().Sfx_RewardUnwrap; };
    Parts box;
    Node(Node(Sunburst(1150)).Named("Rays").Pin(Anchor::Center).Scaled(0).Into(box.Rays),
         Node(ChestBody(kind, box.Lid).Into(box.Body), Counter(view).Pin(Anchor::Center, {170, -130}))
             .Named("Chest")
             .Pin(Anchor::Center)
             .Scaled(0)
             .Into(box.Chest),
         Confetti(560).Pin(Anchor::Center, {0, LootboxCardHeight}).Hidden().Into(box.Confetti),
         Hint(LocaKeys::Base::RewardChestPresenter::TapToOpen).Hidden().Into(box.OpenHint),
         Hint(LocaKeys::Base::RewardChestPresenter::TapToContinue).Hidden().Into(box.ContinueHint),
         Node().Named("Chime").Hidden().With<Modules::AudioEvent>(chime).Into(box.Chime))
        .BuildOn(root);

    view.animator = &root.AddComponent<Animator>();
    // Has to follow BuildOn, which fills the handles.
    AddStates(*view.animator, box);
}

} // namespace

Element Lootbox(Artwork::ChestKind kind)
{
    return Element("Lootbox").Pin(Anchor::Center).Do([kind](SceneObject& root) { BuildLootbox(root, kind); });
}

} // namespace Zavrinto::Content
