/*
 * Makes properties of UI components available to tweens, each as an AnimatedValue built from a
 * getter and a setter. The Tweens functions pass such a value and its end to To, which reads the
 * start when the delay is over. Values of a RectTransform go through OfItsObject, which changes
 * their target to the scene object.
 */
#include "engine/animation/UiAnimated.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

AnimatedValue<Vector2> OfItsObject(const RectTransform& rect, AnimatedValue<Vector2> value)
{
    // Tweens::Kill and Tweens::Complete compare the target's lifetime, so they reach these tweens
    // when given the object, together with the object's own.
    value.Target = rect.Object().GetLifetime();
    return value;
}

} // namespace

AnimatedValue<float> Animated::Alpha(CanvasGroup& group)
{
    return Of(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
}

AnimatedValue<float> Animated::Alpha(Graphic& graphic)
{
    return Of(graphic, &Graphic::Alpha, &Graphic::SetAlpha);
}

AnimatedValue<Color> Animated::GraphicColor(Graphic& graphic)
{
    return Of(graphic, &Graphic::GetColor, &Graphic::SetColor);
}

AnimatedValue<float> Animated::FillAmount(Image& image)
{
    return Of(image, &Image::FillAmount, &Image::SetFillAmount);
}

AnimatedValue<Vector2> Animated::AnchoredPosition(RectTransform& rect)
{
    return OfItsObject(rect, Of(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition));
}

AnimatedValue<float> Animated::AnchoredX(RectTransform& rect)
{
    // Built on AnchoredPosition rather than on Of, so that the object stays the target.
    return Coordinate(AnchoredPosition(rect), 0);
}

AnimatedValue<float> Animated::AnchoredY(RectTransform& rect)
{
    return Coordinate(AnchoredPosition(rect), 1);
}

AnimatedValue<Vector2> Animated::SizeDelta(RectTransform& rect)
{
    return OfItsObject(rect, Of(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta));
}

Tween Tweens::Fade(CanvasGroup& group, float alpha, float duration)
{
    // A new fade does not stop an earlier one: both write the alpha while they run, so kill the
    // earlier one first.
    return To(Animated::Alpha(group), alpha, duration);
}

Tween Tweens::Fade(Graphic& graphic, float alpha, float duration)
{
    return To(Animated::Alpha(graphic), alpha, duration);
}

Tween Tweens::ColorTo(Graphic& graphic, Color color, float duration)
{
    return To(Animated::GraphicColor(graphic), color, duration);
}

Tween Tweens::AnchorMove(RectTransform& rect, Vector2 anchoredPosition, float duration)
{
    return To(Animated::AnchoredPosition(rect), anchoredPosition, duration);
}

Tween Tweens::Resize(RectTransform& rect, Vector2 sizeDelta, float duration)
{
    return To(Animated::SizeDelta(rect), sizeDelta, duration);
}

} // namespace Engine
