#pragma once

#include "engine/math/Geometry.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Zavrinto::Content {

/// Lays its children over one another, and wants the room of the largest. Flexible ones fill it.
class StackLayoutGroup final : public Engine::LayoutGroup {
public:
    void SetLayout(int axis) override;

private:
    Engine::LayoutSizes CalculateSizes(int axis) const override;
};

/// Caps the room that the label or group on its object asks for.
class SizeLimit final : public Engine::Component, public Engine::ILayoutElement {
public:
    /// Negative for no limit.
    Engine::Vector2 maxSize{-1, -1};

    float PreferredSize(int axis) const override;
    int LayoutPriority() const override { return 2; }
};

} // namespace Zavrinto::Content
