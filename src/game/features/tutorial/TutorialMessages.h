#pragma once

#include "engine/scene/SceneObject.h"
#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

struct TutorialMessages {
    /// The tutorial panel has slid out.
    struct WaitForClickMessage : Core::IMessage {};

    /// A tutorial has been chosen, and its scene begins to load.
    struct TutorialStarting : Core::IMessage {};

    struct TutorialFinished : Core::IMessage {};

    struct SetUiElementVisibility : Core::IMessage {
        /// Null stands for every hidden element.
        Engine::Handle<Engine::SceneObject> UiElement;
        bool Visible = false;
    };

    /// Locks or unlocks the buttons of the bottom bar.
    struct EnableBottomInterfaceMessage : Core::IMessage {
        bool Enable = false;
    };
};

} // namespace Zavrinto::Game
