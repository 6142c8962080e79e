/*
 * Plays a popup's opening and closing as one tween sequence. FadeTo replaces the sequence that may
 * still be running, and each play method then adds its scale and callback to the new one, so
 * FadeTo has to come first.
 */
#include "content/theme/PopupAnimation.h"

#include "engine/animation/Tweens.h"
#include "engine/animation/UiAnimated.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Zavrinto::Content {

using namespace Engine;

namespace {

constexpr float PopSeconds = 0.26f;
constexpr float FadeSeconds = 0.13f;

} // namespace

void PopupAnimation::PlayOpenAnimation(Callback<> onComplete)
{
    if (background)
        background->SetAlpha(0);
    content->SetAlpha(0);
    content->Object().SetLocalScale(Vector3(closedScale));

    FadeTo(1);
    // The fade ends halfway through this, after 0.13 of 0.26 seconds, so the content settles at
    // full opacity.
    _motion.Insert(0, Tweens::Scale(content->Object(), 1.0f, PopSeconds).SetEase(Ease::OutBack));
    _motion.OnComplete(std::move(onComplete));
}

void PopupAnimation::PlayCloseAnimation(Callback<> onComplete)
{
    FadeTo(0);
    // Starts from the scale of the moment, so closing during the opening does not jump.
    _motion.Insert(0, Tweens::Scale(content->Object(), closedScale, FadeSeconds).SetEase(Ease::InQuad));
    _motion.OnComplete(std::move(onComplete));
}

void PopupAnimation::FadeTo(float alpha)
{
    _motion.Kill();
    _motion = Sequence(*this);
    _motion.Insert(0, Tweens::Fade(*content, alpha, FadeSeconds));
    if (background)
        _motion.Insert(0, Tweens::Fade(*background, alpha, FadeSeconds));
}

} // namespace Zavrinto::Content
