#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds INotificationService, its handlers and the model of tapped notifications.
struct NotificationInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
