/*
 * Declares a bubble that is given its targets and a hide callback, then shown, and that takes its
 * position and its rotation from separate targets.
 */
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/SceneObject.h"

namespace Zavrinto::Game {

class UiAnimationHandler;

/// A bubble that follows a place in a quarter.
class QuarterBubbleView : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> contentTransform;
    Engine::Handle<UiAnimationHandler> animationHandler;

    // Either target may be null, which leaves that part of the transform alone.
    void SetData(Engine::SceneObject* targetForPosition, Engine::SceneObject* targetForRotation,
                 Engine::Callback<QuarterBubbleView&> onHideAction);
    void Show();
    /// Closes once it has animated out.
    void Hide();
    // Skips the animation: deactivates the object at once, then calls the hide callback.
    void Close();

protected:
    void Update() override;

private:
    Engine::Handle<Engine::SceneObject> _currentTargetForPosition;
    Engine::Handle<Engine::SceneObject> _currentTargetForRotation;
    Engine::Callback<QuarterBubbleView&> _onHideAction;
};

class GatherSpotQuarterBubbleView final : public QuarterBubbleView {};
class LearnRecipeQuarterBubbleView final : public QuarterBubbleView {};

} // namespace Zavrinto::Game
