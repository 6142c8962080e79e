/*
 * Binds the shop's handler and its two sources of offers, the server's pages and the built-in
 * ones, each under the interface through which other code uses it.
 */
#include "game/features/shop/ShopInstaller.h"

#include "engine/container/Container.h"
#include "game/features/shop/MockShopDataProvider.h"
#include "game/features/shop/MockShopServiceHandler.h"
#include "game/features/shop/ShopModel.h"

namespace Zavrinto::Game {

void ShopInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<MockShopServiceHandler>().As<IShopServiceHandler>();
    container.Bind<ShopModel>().As<IShopDataProvider>();
    container.Bind<MockShopDataProvider>().As<IMockShopDataProvider>();
}

} // namespace Zavrinto::Game
