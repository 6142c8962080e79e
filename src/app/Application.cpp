/*
 * Sets up the game inside the persistent scene's container, then starts that container and queues
 * the main scene. The class has no fields: each method reaches the same container through
 * SceneManager's singleton. The constructor therefore has to run first, as the other two methods
 * depend on what it puts there.
 */
#include "app/Application.h"

#include "content/Content.h"
#include "engine/container/Container.h"
#include "engine/net/Url.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/ApplicationService.h"
#include "game/shell/config/DotEnvConfig.h"
#include "game/shell/config/LaunchOptions.h"
#include "game/shell/installers/ProjectContextInstaller.h"
#include "server/LocalServer.h"

namespace Zavrinto::App {

using namespace Engine;
using namespace Game;

namespace {

Container& ApplicationContext()
{
    return SceneManager::Instance().PersistentScene().Context();
}

} // namespace

Application::Application(const ApplicationOptions& options)
{
    Content::RegisterContent();

    Container& context = ApplicationContext();
    context.Install<ProjectContextInstaller>();
    context.BindShared(
        std::make_shared<LaunchOptions>(LaunchOptions{.Dev = options.Dev, .ServerGiven = !options.ServerUrl.empty()}));
    // An empty address leaves the config's own value alone. NeedsLocalServer reads whichever value
    // stands after this.
    if (!options.ServerUrl.empty())
        context.Resolve<DotEnvConfig>().MasterServerURL = options.ServerUrl;
}

bool Application::NeedsLocalServer() const
{
    // An address that doesn't parse counts as not local.
    const auto master = Url::Parse(ApplicationContext().Resolve<DotEnvConfig>().MasterServerURL);
    return master && master->Host == Server::LocalServer::Host;
}

void Application::Start()
{
    ApplicationContext().Start();
    SceneManager::Instance().LoadSceneAsync(ApplicationService::MainScene, LoadSceneMode::Single);
}

} // namespace Zavrinto::App
