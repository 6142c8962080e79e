#pragma once

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/EventHandlers.h"

/// Delivers UI events: `ExecuteEvents::Execute(object, &IPointerClickHandler::OnPointerClick, event)`.
/// Only enabled components of active objects take part, and a null target takes nothing.
namespace Engine::ExecuteEvents {

/// The nearest object from `target` upwards that has a Handler.
template <class Handler>
SceneObject* FindHandler(SceneObject* target)
{
    for (; target; target = target->Parent()) {
        for (Handler* handler : target->GetComponents<Handler>()) {
            if (dynamic_cast<Component&>(*handler).IsActiveAndEnabled())
                return target;
        }
    }
    return nullptr;
}

/// Calls the handlers on exactly this object, and tells whether there were any. What one throws is logged.
template <class Handler, class... Event>
bool Execute(SceneObject* target, void (Handler::*method)(Event&...), Event&... event)
{
    if (!target)
        return false;
    bool handled = false;
    for (Handler* handler : target->GetComponents<Handler>()) {
        auto& component = dynamic_cast<Component&>(*handler);
        if (!component.IsActiveAndEnabled())
            continue;
        handled = true;
        RunGuarded([&] { (handler->*method)(event...); }, &component);
    }
    return handled;
}

/// Calls the handlers of the nearest object from `target` upwards that has any, and returns that object.
template <class Handler>
SceneObject* ExecuteHierarchy(SceneObject* target, void (Handler::*method)(PointerEventData&), PointerEventData& event)
{
    SceneObject* receiver = FindHandler<Handler>(target);
    Execute(receiver, method, event);
    return receiver;
}

} // namespace Engine::ExecuteEvents
