/*
 * On each enable, stops a fade left from before, makes the image fully transparent and tweens its
 * alpha to targetAlpha, so that it starts afresh.
 */
#include "game/ui/widgets/FadeInBackground.h"

#include "engine/animation/UiAnimated.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Zavrinto::Game {

using namespace Engine;

void FadeInBackground::OnEnable()
{
    Image& image = Require(Object().GetComponent<Image>(), "The background's image");
    _fade.Kill();
    image.SetColor(color.WithAlpha(0));
    _fade = Tweens::ColorTo(image, color.WithAlpha(targetAlpha), fadeTime);
}

} // namespace Zavrinto::Game
