#pragma once

#include "engine/container/Inject.h"
#include "engine/routines/Routine.h"
#include "game/assets/GameSceneCatalogue.h"
#include "game/integration/state_chart/GameStates.h"

namespace Engine {
struct SceneLoad;
}
namespace Zavrinto::Core {
class ICoroutineService;
class IMessageHubService;
class IUiService;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

class LoadFailureAlert;
struct GameStateChartModel;

using SceneLoadPtr = std::shared_ptr<Engine::SceneLoad>;

/// Loads a world scene behind the switch screen. The scene's own chart closes that screen once it has drawn itself.
class BaseSceneState : public AStateChartState {
protected:
    /// `handle` is where the matching unload state finds the load.
    void LoadScene(const Engine::AssetReference& scene, SceneLoadPtr& handle);

    Engine::Inject<GameSceneCatalogue> _gameSceneCatalogue;

private:
    Engine::Routine Load(std::string address, SceneLoadPtr* handle);

    Engine::Inject<Core::ICoroutineService> _coroutineService;
    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<LoadFailureAlert> _loadFailureAlert;
};

/// Active while the city map is shown.
class CityState final : public BaseSceneState {
public:
    static SceneLoadPtr& StateSceneAsyncOperationHandle();

private:
    void OnEntry() override { LoadScene(_gameSceneCatalogue->CityScene, StateSceneAsyncOperationHandle()); }
};

/// Active while one quarter is shown close up.
class QuarterState final : public BaseSceneState {
public:
    static SceneLoadPtr& StateSceneAsyncOperationHandle();

private:
    void OnEntry() override { LoadScene(_gameSceneCatalogue->QuarterScene, StateSceneAsyncOperationHandle()); }
};

/// Unloads a world scene, and closes its views, once the switch screen hides them. The screen stays open.
class BaseUnloadSceneState : public AActivityStateChartState {
protected:
    virtual SceneLoadPtr& SceneHandle() const = 0;

private:
    void OnDoActivity() override;
    Engine::Routine Unload();

    Engine::Inject<Core::ICoroutineService> _coroutineService;
    Engine::Inject<Core::IMessageHubService> _messageHubService;
    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<GameStateChartModel> _model;
    Engine::Inject<LoadFailureAlert> _loadFailureAlert;
    bool _loadingScreenOpen = false;
};

class UnloadCityState final : public BaseUnloadSceneState {
    SceneLoadPtr& SceneHandle() const override { return CityState::StateSceneAsyncOperationHandle(); }
};

class UnloadQuarterState final : public BaseUnloadSceneState {
    SceneLoadPtr& SceneHandle() const override { return QuarterState::StateSceneAsyncOperationHandle(); }
};

} // namespace Zavrinto::Game
