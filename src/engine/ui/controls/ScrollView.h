#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/EventHandlers.h"

#include <optional>

namespace Engine {

class RectTransform;

/// What happens at the ends of a list: Elastic stretches past them and springs back.
enum class ScrollMovement { Elastic, Clamped };

/// Moves its content behind a viewport by drags, with inertia, and by the wheel. It needs a raycast target on or below
/// its object. Disabling it stops the list where it is.
class ScrollView final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    /// A direct child of the viewport. When it is the smaller of the two, its pivot says where it rests.
    Handle<RectTransform> content;
    /// Null stands for its own rectangle.
    Handle<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    /// Roughly the seconds that springing back takes.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of its speed that is left after a second.
    float decelerationRate = 0.135f;
    /// UI units per wheel step.
    float scrollSensitivity = 120;

    /// With the normalized position, late in each frame in which it, the content's size or the viewport's changed.
    Signal<Vector2> OnValueChanged;

    RectTransform& Viewport() const;
    /// (0, 1) shows the upper left of the content, and is also the answer where there is nothing to scroll.
    Vector2 NormalizedPosition() const;
    /// Brings the layout up to date first, so that rows added in this frame count.
    void SetNormalizedPosition(Vector2 position);
    void SetNormalizedPosition(int axis, float position);
    /// UI units per second.
    Vector2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {0, 0}; }

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Grip {
        std::int64_t PointerId = 0;
        Vector2 PointerStart;
        Vector2 ContentStart;
    };

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    /// In the viewport's space, and grown to at least its size.
    Rect ContentArea() const;
    /// The move that would bring the content back within its ends, were it at `position`.
    Vector2 Correction(Vector2 position) const;
    void MoveContent(Vector2 position);
    void Coast(float deltaTime);
    void ReportChange();

    std::optional<Grip> _grip;
    Vector2 _velocity{0, 0};
    Vector2 _previousPosition{0, 0};
    Rect _reportedView;
    Rect _reportedContent;
};

} // namespace Engine
