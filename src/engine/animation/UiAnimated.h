#pragma once

#include "engine/animation/Tweens.h"
#include "engine/math/Color.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

namespace Animated {

AnimatedValue<float> Alpha(CanvasGroup& group);
AnimatedValue<float> Alpha(Graphic& graphic);
AnimatedValue<Color> GraphicColor(Graphic& graphic);
AnimatedValue<float> FillAmount(Image& image);
/// These count as values of the rectangle's object, so that Tweens::Kill of the object ends them.
AnimatedValue<Vector2> AnchoredPosition(RectTransform& rect);
AnimatedValue<float> AnchoredX(RectTransform& rect);
AnimatedValue<float> AnchoredY(RectTransform& rect);
AnimatedValue<Vector2> SizeDelta(RectTransform& rect);

} // namespace Animated

namespace Tweens {

Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween ColorTo(Graphic& graphic, Color color, float duration);
Tween AnchorMove(RectTransform& rect, Vector2 anchoredPosition, float duration);
Tween Resize(RectTransform& rect, Vector2 sizeDelta, float duration);

} // namespace Tweens

} // namespace Engine
