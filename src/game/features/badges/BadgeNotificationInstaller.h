/*
 * Declares the installer that binds the badge feature into a container.
 */
#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

struct BadgeNotificationInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
