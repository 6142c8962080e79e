/*
 * Loads both configurations while it binds: the environment one is bound in every case, the build
 * one only if it could be read.
 */
#include "game/shell/config/ConfigInstaller.h"

#include "engine/container/Container.h"
#include "game/shell/config/BuildConfig.h"
#include "game/shell/config/DotEnvConfig.h"

namespace Zavrinto::Game {

void ConfigInstaller::InstallBindings(Engine::Container& container)
{
    container.BindShared(std::make_shared<DotEnvConfig>(DotEnvConfig::Load()));
    if (auto buildConfig = BuildConfig::Load())
        container.BindShared(std::make_shared<BuildConfig>(std::move(*buildConfig)));
}

} // namespace Zavrinto::Game
