#pragma once

#include "game/world/effects/FxCatalogue.h"

#include <deque>

namespace Zavrinto::Game {

/// The instances of one effect. Those that are not showing wait, switched off, under `rootParent`.
class FxPool final : public Engine::Owner {
public:
    /// Begins to load the first instances.
    FxPool(FxRegistration registration, Engine::SceneObject& rootParent);

    const FxRegistration& Registration() const { return _registration; }
    void EnqueueEffect(Engine::SceneObject& effect);
    /// Hands an instance over at once, or when a further one has loaded, or never when the pool may not grow or
    /// `parent` is gone by then.
    void DequeueEffect(Engine::Handle<Engine::SceneObject> parent, Engine::Callback<Engine::SceneObject&> onTaken);
    /// Destroys the waiting instances.
    void Release();

private:
    void LoadEffect(Engine::Callback<> onParked);
    void HandOut(Engine::SceneObject* parent, const Engine::Callback<Engine::SceneObject&>& onTaken);

    FxRegistration _registration;
    Engine::Handle<Engine::SceneObject> _rootParent;
    std::deque<Engine::Handle<Engine::SceneObject>> _effectsQueue;
};

} // namespace Zavrinto::Game
