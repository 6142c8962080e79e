/*
 * Turns a component lookup into a yes or no answer, without handing out the component.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace Zavrinto::Modules::SceneObjectExtensions {

template <class T>
bool HasComponent(const Engine::SceneObject& object)
{
    return object.GetComponent<T>() != nullptr;
}

} // namespace Zavrinto::Modules::SceneObjectExtensions
