/*
 * Plays tutorials in three stages: choose a key, load the scene that holds its steps, then run
 * those steps from a given index. The private methods that return Engine::Routine do the loading
 * and running, so this work can span frames, and the handle to the running routine is kept for
 * stopping it. The model is shared through a reference, whereas the scene load, the collected
 * steps and the current position belong to this object. Other features work with it through
 * ITutorialService.
 */
#pragma once

#include "engine/container/Container.h"
#include "engine/container/Inject.h"
#include "game/features/tutorial/ITutorialService.h"
#include "game/features/tutorial/TutorialStep.h"

namespace Engine {
struct SceneLoad;
}

namespace Zavrinto::Core {
class ICoroutineService;
class IMessageHubService;
class IUiService;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

class CrashReportHandler;
class IEventTrackingService;
class IInputRestrictionService;
class INetworkGateway;
class TutorialModel;
struct GameSceneCatalogue;

/// Loads a tutorial's scene and runs its steps one after another. The main context owns it.
class TutorialService final : public Engine::Owner, public Engine::IInitializable, public ITutorialService {
public:
    static constexpr int TrackingTutorialStepMultiplier = 1000;

    // The model is held by reference and must outlive the service. The other collaborators are
    // Inject members, so they are missing from this signature.
    explicit TutorialService(TutorialModel& model) : _model(model) {}

    /// Throws for a value that is no restore point.
    static TutorialKeys TutorialOf(TutorialRestorePoint restorePoint);

    void Initialize() override;

    void UpdateTutorialStates(TutorialFinishedMap finished, TutorialRestorePoint restorePoint) override;
    // The step belongs to the tutorial's scene, so a caller must not keep this pointer beyond the
    // life of that scene.
    TutorialStep* CurrentTutorialStep() const override { return _currentTutorialStep; }
    // This is also 0 before any step has run, so the index alone does not tell whether a step is
    // current.
    int CurrentTutorialStepIndex() const override { return _currentTutorialStepIndex; }
    Engine::Routine TryStartOrResumeTutorialAsync() override;
    void SetRestorePoint(TutorialRestorePoint restorePoint) override;
    void StartTutorial(TutorialKeys key) override;
    void StopTutorial(bool forceCloseAllRelevantPanels) override;
    void StopAndFinishTutorial(bool setTutorialFinished, bool forceCloseAllRelevantPanels) override;
    void SetTutorialFinished(TutorialKeys key, bool setFinished) override;
    void LoadAndStartTutorial(TutorialKeys key) override;
    void SetAllowTutorialTriggering(bool allowed) override;

private:
    // A negative value cannot be mistaken for an index into _tutorialSteps, where 0 is the first
    // step.
    static constexpr int NoStep = -1;

    TutorialKeys ChooseTutorial() const;
    bool CheckTutorialStartTrigger(TutorialKeys key) const;
    Engine::Routine LoadAndStart(TutorialKeys key);
    Engine::Routine LoadTutorialConfigScene(TutorialKeys key);
    void CollectSteps();
    int DetermineTutorialStepToContinueFrom();
    Engine::Routine Run(int firstStep);
    /// Gives the game back to the player, with the tutorial neither finished nor active.
    void Abandon(std::string_view reason);
    void TrackStep() const;
    void TrackFinish() const;

    TutorialModel& _model;
    Engine::Inject<Core::ICoroutineService> _coroutineService;
    Engine::Inject<Core::IMessageHubService> _messageHubService;
    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<IInputRestrictionService> _inputRestrictionService;
    Engine::Inject<INetworkGateway> _networkGateway;
    Engine::Inject<GameSceneCatalogue> _gameSceneCatalogue;
    Engine::Inject<IEventTrackingService> _eventTrackingService;
    Engine::Inject<CrashReportHandler> _crashReportHandler;

    // A shared_ptr accepts the forward-declared SceneLoad, because its deleter is fixed where the
    // pointer is created.
    std::shared_ptr<Engine::SceneLoad> _tutorialConfigurationSceneInstance;
    // These are handles and not owners, since the steps live in the loaded scene.
    std::vector<Engine::Handle<TutorialStep>> _tutorialSteps;
    Engine::RoutineHandle _currentTutorialCoroutine;
    Engine::Handle<TutorialStep> _currentTutorialStep;
    int _currentTutorialStepIndex = 0;
};

} // namespace Zavrinto::Game
