/*
 * Builds the boot chart in two passes, first the states and then the transitions between them. The
 * path is a straight line except for one stretch, where preloading assets and authenticating run
 * side by side. Its final state ends the boot, after which the game's chart goes on to its main
 * state.
 */
#include "game/shell/states/BootState.h"

#include "game/integration/state_chart/StateChartHelper.h"
#include "game/integration/state_chart/StateFactory.h"
#include "game/shell/states/BootSteps.h"

namespace Zavrinto::Game {

void BootState::SetupStateChart(Core::IStateChartEditor& editor)
{
    StateFactory& factory = *_stateFactory;
    auto& initConstants = StateChartHelper::AddState(factory.Create<InitConstantsState>(), editor);
    auto& waitForModules = StateChartHelper::AddState(factory.Create<WaitForModularityReadyState>(), editor);
    auto& initAssetLoader = StateChartHelper::AddState(factory.Create<InitAssetLoaderState>(), editor);
    auto& initLoadingScreen = StateChartHelper::AddState(factory.Create<InitLoadingScreenState>(), editor);
    auto& selectServer = StateChartHelper::AddState(factory.Create<ServerSelectionState>(), editor);
    // Fork and join come from the editor and not from the factory, as they only split and gather
    // the path.
    auto& fork = editor.Fork();
    auto& preloadAssets = StateChartHelper::AddState(factory.Create<PreloadAssetsState>(), editor);
    auto& authenticate = StateChartHelper::AddState(factory.Create<AuthenticateAndStartupState>(), editor);
    auto& join = editor.Join();
    auto& initGame = StateChartHelper::AddState(factory.Create<InitGameState>(), editor);

    editor.Initial().Transition().Target(initConstants);
    initConstants.Transition().Target(waitForModules);
    waitForModules.Transition().Target(initAssetLoader);
    initAssetLoader.Transition().Target(initLoadingScreen);
    initLoadingScreen.Transition().Target(selectServer);
    // Nothing past the fork starts before the server is chosen, so authentication can rely on that
    // choice.
    selectServer.Transition().Target(fork);
    fork.Transition().Target(preloadAssets);
    fork.Transition().Target(authenticate);
    // The join waits for both branches: if the assets take 3 seconds and the authentication 5,
    // initGame starts after 5.
    preloadAssets.Transition().Target(join);
    authenticate.Transition().Target(join);
    join.Transition().Target(initGame);
    initGame.Transition().Target(editor.Final());
}

} // namespace Zavrinto::Game
