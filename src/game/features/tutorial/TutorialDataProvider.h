/*
 * Answers questions about the tutorials straight from the model and caches nothing, so whatever
 * TutorialService writes there shows in the next call. The model is held by reference and must
 * outlive this object.
 */
#pragma once

#include "game/features/tutorial/ITutorialDataProvider.h"
#include "game/features/tutorial/TutorialModel.h"

namespace Zavrinto::Game {

/// The read side of the TutorialModel. The main context owns it.
class TutorialDataProvider final : public ITutorialDataProvider {
public:
    explicit TutorialDataProvider(TutorialModel& model) : _model(model) {}

    bool IsTutorialFinished(TutorialKeys key) const override { return _model.IsTutorialFinished(key); }
    bool IsTutorialRunning() const override { return _model.IsTutorialRunning(); }
    // Asking for None gives false, even though ActiveTutorial equals None between tutorials.
    bool IsTutorialRunning(TutorialKeys key) const override
    {
        return IsTutorialRunning() && _model.ActiveTutorial == key;
    }
    // TutorialListener adds and removes entries through this reference.
    std::vector<Engine::Handle<Engine::SceneObject>>& GetInvisibleUiElements() override
    {
        return _model.InvisibleUiElements;
    }
    bool IsTutorialTriggeringAllowed() const override { return _model.TutorialTriggeringAllowed; }
    TutorialRestorePoint GetCurrentRestorePoint() const override { return _model.RestorePoint; }

private:
    TutorialModel& _model;
};

} // namespace Zavrinto::Game
