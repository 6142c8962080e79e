#pragma once

#include "engine/routines/Routine.h"
#include "game/features/tutorial/TutorialKeys.h"

#include <map>

namespace Zavrinto::Game {

class TutorialStep;

/// A tutorial that is not in the map is not finished.
using TutorialFinishedMap = std::map<TutorialKeys, bool>;

/// Starts, resumes and ends the tutorials, one at a time, and keeps the server informed.
class ITutorialService {
public:
    virtual ~ITutorialService() = default;

    /// Takes the server's state, which the next check for a tutorial uses.
    virtual void UpdateTutorialStates(TutorialFinishedMap finished, TutorialRestorePoint restorePoint) = 0;
    /// Null between tutorials.
    virtual TutorialStep* CurrentTutorialStep() const = 0;
    virtual int CurrentTutorialStepIndex() const = 0;
    /// Resumes at the saved restore point, or else starts the first tutorial whose trigger holds.
    virtual Engine::Routine TryStartOrResumeTutorialAsync() = 0;
    virtual void SetRestorePoint(TutorialRestorePoint restorePoint) = 0;
    /// Runs the active tutorial, whose scene must be loaded.
    virtual void StartTutorial(TutorialKeys key) = 0;
    /// The tutorial stays the active one, so no other starts.
    virtual void StopTutorial(bool forceCloseAllRelevantPanels) = 0;
    virtual void StopAndFinishTutorial(bool setTutorialFinished, bool forceCloseAllRelevantPanels) = 0;
    /// Also clears the active tutorial and the restore point.
    virtual void SetTutorialFinished(TutorialKeys key, bool setFinished) = 0;
    /// Whatever its trigger says. Does nothing while a tutorial is active.
    virtual void LoadAndStartTutorial(TutorialKeys key) = 0;
    virtual void SetAllowTutorialTriggering(bool allowed) = 0;
};

} // namespace Zavrinto::Game
