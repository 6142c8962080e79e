#pragma once

#include "engine/core/Handle.h"
#include "game/features/tutorial/ITutorialService.h"

#include <vector>

namespace Engine {
class SceneObject;
}

namespace Zavrinto::Game {

/// How far the player has come with the tutorials. The main context owns it, and gives it only to TutorialService and
/// TutorialDataProvider.
class TutorialModel {
public:
    std::vector<Engine::Handle<Engine::SceneObject>> InvisibleUiElements;
    /// The one being loaded or run.
    TutorialKeys ActiveTutorial = TutorialKeys::None;
    TutorialRestorePoint RestorePoint = TutorialRestorePoint::None;
    bool TutorialTriggeringAllowed = false;

    void Initialize(TutorialFinishedMap finished, TutorialRestorePoint restorePoint);
    bool IsTutorialRunning() const { return ActiveTutorial != TutorialKeys::None; }
    bool IsTutorialFinished(TutorialKeys key) const;
    /// Also clears the active tutorial and the restore point.
    void SetTutorialFinished(TutorialKeys key, bool finished);

private:
    TutorialFinishedMap _tutorialFinishedDictionary;
};

} // namespace Zavrinto::Game
