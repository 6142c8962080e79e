/*
 * Derives one side of a rectangle from the other, or both from the parent, so that width divided
 * by height equals the ratio. SetLayout ignores the axis it is given and does the same work in the
 * width and the height pass.
 */
#include "engine/ui/layout/AspectRatioFitter.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

void AspectRatioFitter::SetAspectRatio(float ratio)
{
    // SetLayout and FitToParent divide by the ratio, so zero must not get in.
    if (!std::isfinite(ratio) || ratio <= 0 || ratio == _aspectRatio)
        return;
    _aspectRatio = ratio;
    SetDirty();
}

void AspectRatioFitter::SetLayout(int /*axis*/)
{
    RectTransform& rect = GetRectTransform();
    switch (aspectMode) {
    case AspectMode::None: break;
    case AspectMode::WidthControlsHeight: rect.SetSizeWithCurrentAnchors(1, rect.Size().x / _aspectRatio); break;
    case AspectMode::HeightControlsWidth: rect.SetSizeWithCurrentAnchors(0, rect.Size().y * _aspectRatio); break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: FitToParent(); break;
    }
}

void AspectRatioFitter::FitToParent()
{
    RectTransform& rect = GetRectTransform();
    if (!rect.Parent())
        return;
    const Vector2 parent = rect.Parent()->Size();
    const float widthAtFullHeight = parent.y * _aspectRatio;
    const float width = aspectMode == AspectMode::FitInParent ? std::min(parent.x, widthAtFullHeight)
                                                              : std::max(parent.x, widthAtFullHeight);

    // Stretched anchors resize it with the parent, which brings it back here.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetAnchoredPosition({0, 0});
    // With anchors spanning the parent, the size delta is the wanted size minus the parent's. A
    // 200 by 100 parent at ratio 1 gives (-100, 0) when fitting and (0, 100) when enveloping.
    rect.SetSizeDelta(Vector2(width, width / _aspectRatio) - parent);
}

} // namespace Engine
