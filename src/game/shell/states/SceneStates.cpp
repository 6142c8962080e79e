/*
 * Loads and unloads the two world scenes behind the switch screen. A scene state puts its load
 * into a global slot, and the matching unload state, a separate object, takes it out again.
 */
#include "game/shell/states/SceneStates.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/integration/ui/UiServiceExtension.h"
#include "game/shell/GameStateChartModel.h"
#include "game/shell/LoadFailureAlert.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/services/LoadingMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/routines/ICoroutineService.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

/// The Global in which the two kinds of state meet.
struct WorldSceneLoads {
    SceneLoadPtr City;
    SceneLoadPtr Quarter;
};

} // namespace

SceneLoadPtr& CityState::StateSceneAsyncOperationHandle()
{
    return Global<WorldSceneLoads>().City;
}

SceneLoadPtr& QuarterState::StateSceneAsyncOperationHandle()
{
    return Global<WorldSceneLoads>().Quarter;
}

void BaseSceneState::LoadScene(const AssetReference& scene, SceneLoadPtr& handle)
{
    _coroutineService->StartCoroutine(Load(scene.Address, &handle));
}

// The address is a copy and the handle a pointer to a global slot, as the coroutine outlives the
// call that started it.
Routine BaseSceneState::Load(std::string address, SceneLoadPtr* handle)
{
    co_yield _uiService->OpenUiAsync(UiViews::SwitchStateLoadingScreen, UiLayers::Loading);

    // The handle is stored before the wait, so that the unload state can find a load still under
    // way. The local copy keeps the load alive if the slot is emptied meanwhile.
    const SceneLoadPtr load = SceneManager::Instance().LoadSceneAsync(address, LoadSceneMode::Additive);
    *handle = load;
    co_yield load;
    if (!load->Succeeded())
        _loadFailureAlert->Show("Could not load the scene " + address + ": " + load->Error());
}

void BaseUnloadSceneState::OnDoActivity()
{
    _coroutineService->StartCoroutine(Unload());
}

Routine BaseUnloadSceneState::Unload()
{
    // The same state is entered on every round, so the last round's value must go.
    _loadingScreenOpen = false;
    _messageHubService->Subscribe<LoadingMessages::SwitchStateUiOpenedMessage>(this,
                                                                               [this] { _loadingScreenOpen = true; });
    _uiService->OpenUi(UiViews::SwitchStateLoadingScreen, UiLayers::Loading);
    // The message reports a screen that opens now, the model one that was already open.
    co_yield WaitUntil{[this] { return _loadingScreenOpen || _model->SwitchStateUiOpen; }};

    _messageHubService->UnsubscribeAll(this);
    UiServiceExtension::CloseAllExceptTutorial(*_uiService);

    // The exchange empties the slot, so that no finished scene stays behind in it.
    const auto unload = SceneManager::Instance().UnloadSceneAsync(std::exchange(SceneHandle(), nullptr));
    co_yield unload;
    // After a failure the state does not complete, so the next scene is not loaded on top.
    if (unload->Succeeded())
        Complete();
    else
        _loadFailureAlert->Show("Could not unload the scene: " + unload->Error());
}

} // namespace Zavrinto::Game
