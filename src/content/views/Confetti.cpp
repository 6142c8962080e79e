/*
 * Builds a ring of stars under one centred node and records their flight, size and spin in a
 * single clip, which the node's AnimationPlayer then owns. The tracks of each star end together,
 * when it has shrunk to nothing.
 */
#include "content/views/Confetti.h"

#include "content/theme/Elements.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/UiAnimated.h"

namespace Zavrinto::Content {

using namespace Engine;

namespace {

constexpr int Stars = 18;
constexpr float Seconds = 1.1f;
constexpr float Fall = 90;
/// Turning by it spreads any number of points evenly.
constexpr float GoldenAngle = 2.39996f;
constexpr std::array StarColors{Theme::Gold, Theme::White, Theme::Sky, Theme::Red, Theme::Green};

void AddStar(SceneObject& burst, AnimationClip& clip, int index, float reach)
{
    // Two shapes against five colours repeat a pairing only after ten stars.
    SceneObject& star = Icon(index % 2 == 0 ? Shapes::Star() : Shapes::Sparkle(), 64)
                            .Colored(StarColors[std::size_t(index) % StarColors.size()])
                            .Pin(Anchor::Center)
                            .Build(burst);
    const float angle = GoldenAngle * float(index);
    // The distance grows with the index, from 0.6 of the reach to just under the whole: star 9 of
    // 18 flies 0.8.
    const Vector2 end = Vector2(std::cos(angle), std::sin(angle)) * reach * (0.6f + 0.4f * float(index) / Stars);
    clip.Track(Animated::AnchoredPosition(RectTransform::Of(star)),
               {{0, {0, 0}}, {Seconds / 2, end, Ease::OutQuad}, {Seconds, end - Vector2(0, Fall), Ease::InQuad}})
        .Track(Animated::Scale(star), {{0, 0}, {Seconds / 5, 1}, {Seconds, 0, Ease::InQuad}})
        .Track(Animated::Angle(star), {{0, 0}, {Seconds, end.x > 0 ? -200.0f : 200.0f, Ease::Linear}});
}

} // namespace

Element Confetti(float reach)
{
    return Node().Named("Confetti").Pin(Anchor::Center).Do([reach](SceneObject& burst) {
        AnimationClip clip("Burst");
        for (int index = 0; index < Stars; ++index)
            AddStar(burst, clip, index, reach);
        // The clip is moved away here, so every star must have added its tracks before.
        burst.AddComponent<AnimationPlayer>(std::move(clip));
    });
}

} // namespace Zavrinto::Content
