#pragma once

#include "engine/math/Geometry.h"
#include "engine/ui/events/PointerEventData.h"

#include <map>
#include <vector>

namespace Engine {

struct Finger;

/// Turns fingers and the mouse into events for the UI objects under them, and keeps the selection. A Global.
class EventSystem final : public Owner {
public:
    EventSystem();

    static EventSystem& Current();

    /// Every UI object that takes pointer events at this screen position, the frontmost first.
    std::vector<SceneObject*> RaycastAll(Vector2 screenPosition, std::uint32_t layerMask = 0xFFFFFFFF) const;
    /// The frontmost of them, or null.
    SceneObject* Raycast(Vector2 screenPosition) const;
    bool IsOverUi(Vector2 screenPosition) const { return Raycast(screenPosition) != nullptr; }

    /// The control that was pressed last. A press anywhere else, also outside the UI, clears it.
    SceneObject* CurrentSelected() const { return _selected; }
    void SetSelected(SceneObject* object);

    /// Drops what every pointer is over, presses and drags, and tells no object. Not for use inside a UI event.
    void ForgetPointers() { _pointers.clear(); }

private:
    struct Pointer {
        PointerEventData Event;
        Handle<SceneObject> ClickTarget;
        /// The object under the pointer, then its ancestors.
        std::vector<Handle<SceneObject>> Hovered;
    };

    void Process();
    void ProcessFinger(const Finger& finger);
    void ProcessIdleMouse();
    void MoveTo(Pointer& pointer, Vector2 position);
    void Hover(Pointer& pointer, SceneObject* object);
    void Press(Pointer& pointer);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer, bool cancelled);

    std::map<std::int64_t, Pointer> _pointers;
    Handle<SceneObject> _selected;
};

} // namespace Engine
