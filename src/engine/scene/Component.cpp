#include "engine/scene/Component.h"

#include "engine/routines/RoutineScheduler.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

int NextInstanceId()
{
    static int last = 0;
    return ++last;
}

void Component::SetEnabled(bool enabled)
{
    if (std::exchange(_enabled, enabled) != enabled && _object)
        SyncWithObject();
}

RoutineHandle Component::StartCoroutine(Routine routine)
{
    if (_dying || !_object->IsActiveInHierarchy())
        return {};
    _hasRoutines = true;
    return Global<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const Routine& routine)
{
    Global<RoutineScheduler>().Stop(*this, routine);
}

void Component::StopAllCoroutines()
{
    if (std::exchange(_hasRoutines, false))
        Global<RoutineScheduler>().StopAll(*this);
}

void Component::DestroyComponent()
{
    SceneManager::Instance()._doomedComponents.emplace_back(this);
}

void Component::SyncWithObject()
{
    const auto isActive = [this] { return !_dying && _object->IsActiveInHierarchy(); };
    if (isActive() && !std::exchange(_awake, true))
        RunGuarded([this] { Awake(); }, this);

    // Awake may have switched the object or the component off again.
    if (!isActive())
        StopAllCoroutines();
    const bool shouldRun = isActive() && _enabled;
    if (std::exchange(_running, shouldRun) == shouldRun)
        return;
    if (shouldRun)
        SceneManager::Instance().Enlist(*this);
    RunGuarded([&] { shouldRun ? OnEnable() : OnDisable(); }, this);
}

void Component::EnsureStarted()
{
    if (_running && !std::exchange(_started, true))
        RunGuarded([this] { Start(); }, this);
}

void Component::Shutdown()
{
    if (std::exchange(_dying, true))
        return;
    SyncWithObject();
    if (_awake)
        RunGuarded([this] { OnDestroy(); }, this);
}

} // namespace Engine
