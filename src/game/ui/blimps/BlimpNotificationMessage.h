#pragma once

#include "engine/math/Geometry.h"
#include "zavcore/message_hub/IMessage.h"

#include <optional>
#include <string>

namespace Zavrinto::Game {

enum class BlimpNotificationSource { World, UI };

struct BlimpNotificationPosition {
    BlimpNotificationSource Source = BlimpNotificationSource::World;
    /// A point of the world, or for UI of the screen, in pixels.
    Engine::Vector3 Point{0, 0, 0};
};

/// Asks for a short text that floats upwards and fades. It is dropped while too many are shown.
struct BlimpNotificationMessage : Core::IMessage {
    std::string BlimpNotificationText;
    /// Absent for the middle of the screen.
    std::optional<Game::BlimpNotificationPosition> BlimpNotificationPosition;
};

} // namespace Zavrinto::Game
