#pragma once

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace Zavrinto::Core {

/// Calls `refresh` on every loaded T, active or not. One that throws is logged, and keeps no other in the old language.
template <class T, class Refresh>
void RefreshAllLoaded(Refresh refresh)
{
    for (T* element : Engine::SceneManager::Instance().FindObjectsOfType<T>(Engine::Inactive::Include))
        Engine::RunGuarded([&] { (element->*refresh)(); });
}

} // namespace Zavrinto::Core
