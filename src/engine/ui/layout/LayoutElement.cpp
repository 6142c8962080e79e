#include "engine/ui/layout/LayoutElement.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

void LayoutElement::SetFixedSize(int axis, float size)
{
    Change(_min[axis], size);
    Change(_preferred[axis], size);
    Change(_flexible[axis], 0);
}

void LayoutElement::SetIgnoreLayout(bool ignore)
{
    if (std::exchange(_ignoreLayout, ignore) != ignore)
        SetDirty();
}

void LayoutElement::Change(float& setting, float value)
{
    if (std::exchange(setting, value) != value)
        SetDirty();
}

void LayoutElement::SetDirty()
{
    RectTransform& rect = RectTransform::Of(Object());
    rect.MarkLayoutDirty();
    // A change of an ignored child does not reach its parent by itself.
    if (rect.Parent())
        rect.Parent()->MarkLayoutDirty();
}

} // namespace Engine
