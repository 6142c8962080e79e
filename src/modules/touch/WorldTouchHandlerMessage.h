#pragma once

#include "engine/core/Handle.h"
#include "engine/input/Finger.h"
#include "zavcore/message_hub/IMessage.h"

namespace Engine {
class SceneObject;
}

namespace Zavrinto::Modules {

/// What the first finger does on the world. An object's message comes before the "anywhere" one.
struct WorldTouchHandlerMessage {
    /// Also over the UI.
    struct TouchUpAnywhereMessage : Core::IMessage {};

    struct LongTapAnywhereMessage : Core::IMessage {};

    struct LongTapObjectMessage : Core::IMessage {
        Engine::Handle<Engine::SceneObject> TouchableObject;
    };

    struct TapObjectMessage : Core::IMessage {
        Engine::Handle<Engine::SceneObject> TouchableObject;
    };

    struct TouchDownAnywhereMessage : Core::IMessage {
        Engine::Finger Finger;
    };

    struct TapAnywhereMessage : Core::IMessage {
        Engine::Finger Finger;
    };
};

} // namespace Zavrinto::Modules
