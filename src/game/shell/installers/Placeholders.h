/*
 * Answers both tutorial interfaces as if every tutorial were finished and none running, so code
 * that asks first can simply go on. Calls that start, stop or update tutorials are ignored, so
 * those answers stay the same.
 */
#pragma once

#include "game/features/tutorial/ITutorialDataProvider.h"
#include "game/features/tutorial/ITutorialService.h"

namespace Zavrinto::Game {

/// Stands in until the tutorials exist.
class NoTutorials final : public ITutorialDataProvider, public ITutorialService {
public:
    bool IsTutorialFinished(TutorialKeys) const override { return true; }
    bool IsTutorialRunning() const override { return false; }
    bool IsTutorialRunning(TutorialKeys) const override { return false; }
    std::vector<Engine::Handle<Engine::SceneObject>>& GetInvisibleUiElements() override { return _none; }
    // Stays false even after SetAllowTutorialTriggering(true).
    bool IsTutorialTriggeringAllowed() const override { return false; }
    TutorialRestorePoint GetCurrentRestorePoint() const override { return {}; }

    void UpdateTutorialStates(TutorialFinishedMap, TutorialRestorePoint) override {}
    // Null is the sign that there is no step. The index below is 0 all the same, which alone would
    // look like a first step.
    TutorialStep* CurrentTutorialStep() const override { return nullptr; }
    int CurrentTutorialStepIndex() const override { return 0; }
    // The co_return makes this a coroutine that finishes without waiting for anything.
    Engine::Routine TryStartOrResumeTutorialAsync() override { co_return; }
    void SetRestorePoint(TutorialRestorePoint) override {}
    void StartTutorial(TutorialKeys) override {}
    void StopTutorial(bool) override {}
    void StopAndFinishTutorial(bool, bool) override {}
    void SetTutorialFinished(TutorialKeys, bool) override {}
    void LoadAndStartTutorial(TutorialKeys) override {}
    void SetAllowTutorialTriggering(bool) override {}

private:
    // A member, because GetInvisibleUiElements returns a reference that has to stay valid after
    // the call.
    std::vector<Engine::Handle<Engine::SceneObject>> _none;
};

} // namespace Zavrinto::Game
