#pragma once

#include "game/world/effects/FxCatalogue.h"
#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

class SetStencilMaskComponent;

struct FxMessages {
    struct SpawnFxMessage : Core::IMessage {
        EffectsId EffectId{};
        /// In the world.
        Engine::Vector3 Position{0, 0, 0};
        Engine::Vector3 Scale{1, 1, 1};
        Engine::Handle<Engine::SceneObject> OptionalParent;
        /// Hears of the spawn, of each timed event, and of the end, when the effect is back in its pool.
        Engine::Callback<Engine::SceneObject&, FxEventType> FxEventAction;
        Engine::Handle<Game::SetStencilMaskComponent> SetStencilMaskComponent;
    };

    struct ReleaseFxMessage : Core::IMessage {
        EffectsId EffectId{};
        Engine::Handle<Engine::SceneObject> EffectObject;
    };
};

} // namespace Zavrinto::Game
