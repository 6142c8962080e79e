#pragma once

#include "engine/math/Geometry.h"
#include "game/design/DesignFwd.h"
#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

enum class CameraModeType { CITY, QUARTER, PROPERTY };

struct CityCameraMessages {
    struct CameraModeSwitched : Core::IMessage {
        CameraModeType CameraMode = CameraModeType::CITY;
        bool Instant = false;
    };

    struct ChangeCameraPositionRequested : Core::IMessage {
        Engine::Vector3 Position{0, 0, 0};
    };

    struct CameraModeTransitionFinished : Core::IMessage {
        CameraModeType CameraMode = CameraModeType::CITY;
    };

    struct CenterPropertyMessage : Core::IMessage {
        const Game::PropertyDefinition* PropertyDefinition = nullptr;
        bool Instant = false;
    };

    /// The camera has entered or left the area of the properties.
    struct PropertiesInCameraView : Core::IMessage {
        bool IsInView = false;
    };
};

struct QuarterCameraMessages {
    /// A slot of the selected quarter.
    struct CenterBuildingSlotMessage : Core::IMessage {
        BuildingSlotEnum BuildingSlot{};
        bool Instant = false;
    };

    /// A quarter on the city map.
    struct CenterQuarterMessage : Core::IMessage {
        const Game::QuarterDefinition* QuarterDefinition = nullptr;
        bool Instant = false;
    };
};

} // namespace Zavrinto::Game
