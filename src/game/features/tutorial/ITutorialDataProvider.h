#pragma once

#include "engine/core/Handle.h"
#include "game/features/tutorial/TutorialKeys.h"

#include <vector>

namespace Engine {
class SceneObject;
}

namespace Zavrinto::Game {

/// Reads the state of the tutorials.
class ITutorialDataProvider {
public:
    virtual ~ITutorialDataProvider() = default;

    virtual bool IsTutorialFinished(TutorialKeys key) const = 0;
    /// Also while its scene is still loading.
    virtual bool IsTutorialRunning() const = 0;
    virtual bool IsTutorialRunning(TutorialKeys key) const = 0;
    /// What the running tutorial has hidden; the model's live list.
    virtual std::vector<Engine::Handle<Engine::SceneObject>>& GetInvisibleUiElements() = 0;
    virtual bool IsTutorialTriggeringAllowed() const = 0;
    virtual TutorialRestorePoint GetCurrentRestorePoint() const = 0;
};

} // namespace Zavrinto::Game
