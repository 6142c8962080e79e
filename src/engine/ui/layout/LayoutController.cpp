/*
 * Caches the object's rectangle on attachment and marks its layout dirty on enabling and
 * disabling, once enabling has made sure that the rebuilder exists.
 */
#include "engine/ui/layout/LayoutController.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {

void LayoutController::SetDirty()
{
    if (_rect)
        _rect->MarkLayoutDirty();
}

void LayoutController::OnAttached()
{
    _rect = &RectTransform::Of(Object());
}

void LayoutController::OnEnable()
{
    LayoutRebuilder::EnsureRunning();
    SetDirty();
}

void LayoutController::OnDisable()
{
    SetDirty();
}

} // namespace Engine
