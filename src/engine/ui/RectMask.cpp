/*
 * Cuts nothing itself: it makes sure that its object has a rectangle, and invalidates the
 * CanvasTree whenever it is switched.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/CanvasTree.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void RectMask::OnAttached()
{
    RectTransform::Of(Object());
}

void RectMask::OnEnable()
{
    CanvasTree::Invalidate();
}

void RectMask::OnDisable()
{
    CanvasTree::Invalidate();
}

} // namespace Engine
