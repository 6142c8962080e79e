#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds the shop's offers, and the IShopServiceHandler that takes no payment.
struct ShopInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
