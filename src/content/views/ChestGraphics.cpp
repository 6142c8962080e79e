/*
 * Builds chests from flat pictures and registers one template for each asset id. A template's root
 * carries the view, the perspective renderer and an Animator, while the body and the lid are
 * children that the animation clips move. The Animator picks its clips by the integer parameter
 * "State" and the trigger "Jump". Building the elements fills the handles of body and lid, so it
 * must come before the steps that use them.
 */
#include "content/views/ChestGraphics.h"

#include "content/sprites/Artwork.h"
#include "content/theme/Pictures.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "game/features/chest/view/ChestViewFactory.h"
#include "game/features/chest/view/RewardChestAnimatorView.h"
#include "game/ui/widgets/UIPerspectiveRenderer.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;
using Artwork::ChestKind;

namespace {

constexpr float Side = ChestGraphicSize;
// A share of the chest's side, so that the lid rises in proportion: 400 * 0.24 = 96 units.
constexpr float LidLift = Side * 0.24f;
constexpr float LidTilt = 14;

// Compares with the enum's number, so whoever sets "State" must write the same numeric values.
AnimatorCondition Is(RewardChestAnimationState state)
{
    return If::Equals("State", int(state));
}

void AddStates(Animator& animator, SceneObject& body, SceneObject& lid)
{
    // Starts a clip that sets the lid down at once. Without it, a chest that goes from Open to
    // Idle or Shake would keep its lid in the air.
    const auto closed = [&lid](std::string name) {
        AnimationClip clip(std::move(name));
        clip.Set(Animated::LocalY(lid), 0).Set(Animated::Angle(lid), 0);
        return clip;
    };
    // The angle is reset because a shake can be left in mid-swing. The scale ends where it began,
    // so the loop has no jump.
    animator
        .AddState(closed("Idle")
                      .Set(Animated::Angle(body), 0)
                      .Track(Animated::Scale(body), {{0, 1}, {0.5f, 1.03f}, {1, 1}})
                      .Loop())
        .When(Is(RewardChestAnimationState::Idle));
    // The swings die down within 0.52 seconds. The clip is stretched to a full second, which
    // leaves a rest of 0.48 before the next shake.
    animator
        .AddState(
            closed("Shake")
                .Track(Animated::Angle(body), {{0, 0}, {0.08f, 7}, {0.2f, -7}, {0.32f, 5}, {0.44f, -3}, {0.52f, 0}})
                .Track(Animated::Scale(body), {{0, 1}, {0.2f, 1.08f}, {0.52f, 1}})
                .LastAtLeast(1)
                .Loop())
        .When(Is(RewardChestAnimationState::Shake));
    // The body squashes for 0.1 seconds before the lid moves, then both spring out until 0.4. The
    // clip doesn't loop, so the chest stays open.
    animator
        .AddState(AnimationClip("Open")
                      .To(Animated::Angle(body), 0, 0.1f)
                      .Track(Animated::Scale(body), {{0, 1}, {0.1f, 0.88f}, {0.4f, 1, Ease::OutBack}})
                      .Track(Animated::LocalY(lid), {{0.1f, 0}, {0.4f, LidLift, Ease::OutBack}})
                      .Track(Animated::Angle(lid), {{0.1f, 0}, {0.4f, LidTilt, Ease::OutBack}}))
        .When(Is(RewardChestAnimationState::Open));
    // Started by a trigger instead of a state number. To begins at the lid's current place, so
    // this closes an open chest smoothly and does nothing visible to a closed lid.
    animator
        .AddState(AnimationClip("Jump")
                      .To(Animated::LocalY(lid), 0, 0.2f)
                      .To(Animated::Angle(lid), 0, 0.2f)
                      .Track(Animated::Scale(body), {{0, 1}, {0.12f, 0.88f}, {0.35f, 1, Ease::OutBack}}))
        .When(If::Trigger("Jump"));
}

/// Lies behind the lid until that lifts.
Element Treasure()
{
    // The position is given in shares of the side: (-0.1, 0.09) becomes 40 to the left and 36 up.
    const auto coin = [](float x, float y) {
        return Icon(Artwork::Coin(), Side * 0.22f).Pin(Anchor::Center, Vector2(x, y) * Side);
    };
    return Element("Treasure")
        .Pin(Anchor::Center)
        .Add(coin(-0.1f, 0.09f), coin(0.11f, 0.1f), coin(-0.24f, 0.02f), coin(0.25f, 0.03f), coin(0, 0.02f));
}

void BuildChest(SceneObject& root, ChestKind kind)
{
    auto& view = root.AddComponent<RewardChestAnimatorView>();
    Handle<SceneObject> body;
    Handle<SceneObject> lid;
    // Children are drawn in this order: both sunbursts behind the chest, the sparkle in front. All
    // three effects start hidden.
    Element("Chest")
        .Add(Sunburst(Side * 1.7f, Theme::White).Into(view.deactivateWhenOpenEffect).Hidden(),
             Sunburst(Side * 2.3f).Into(view.openEffect).Hidden(), ChestBody(kind, lid).Into(body),
             Icon(Emoji("✨"), Side * 0.3f)
                 .Pin(Anchor::Center, Vector2(Side * 0.42f))
                 .Pulsing(1.3f)
                 .Into(view.arriveAtTargetEffect)
                 .Hidden())
        .BuildOn(root);

    // `body` is empty until BuildOn has run.
    root.AddComponent<UIPerspectiveRenderer>().centerReference = body;
    view.chestAnimator = &root.AddComponent<Animator>();
    AddStates(*view.chestAnimator, *body, *lid);
}

void Register(const std::string& assetId, ChestKind kind)
{
    // The path comes from ChestViewFactory, so that it matches the factory's own naming. `kind` is
    // copied, because the template outlives this call.
    Assets::Instance().RegisterTemplate(ChestViewFactory::GetTemplatePath(assetId),
                                        Template(assetId, [kind](SceneObject& root) { BuildChest(root, kind); }));
}

} // namespace

// The coins come first, so base and lid hide them. Both pictures have the same size and centre,
// which makes a lid offset of 0 the closed position. `lid` is filled when the element is built, so
// the caller's variable must live until then.
Element ChestBody(ChestKind kind, Handle<SceneObject>& lid)
{
    return Element("Body")
        .Pin(Anchor::Center)
        .Add(Treasure(), Icon(Artwork::ChestBase(kind), Side).Pin(Anchor::Center),
             Icon(Artwork::ChestLid(kind), Side).Named("Lid").Pin(Anchor::Center).Into(lid));
}

void RegisterChestGraphics()
{
    Register(ChestViewFactory::DefaultChestId, ChestKind::Wooden);
    Register("lootbox.generic", ChestKind::Wooden);
    Register("lootbox.free", ChestKind::Free);
    Register("lootbox.bronze", ChestKind::Bronze);
    Register("lootbox.silver", ChestKind::Silver);
    Register("lootbox.gold", ChestKind::Gold);
}

} // namespace Zavrinto::Content
