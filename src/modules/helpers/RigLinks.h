#pragma once

#include "engine/animation/AnimatorState.h"
#include "engine/scene/SceneObject.h"

namespace Zavrinto::Modules {

enum class RigLink { LeftArm = 1, RightArm = 2, AttachPoint = 3 };

/// The parts of a character that its animation states switch on and off.
class RigLinks final : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> leftArm;
    Engine::Handle<Engine::SceneObject> rightArm;
    Engine::Handle<Engine::SceneObject> attachPoint;

    /// Null for a link that is not set. Throws for a value that is no link.
    Engine::SceneObject* Get(RigLink link) const;
    using Component::SetEnabled;
    void SetEnabled(RigLink link, bool enabled);
};

/// Switches the RigLinks of the animator's object when its state is entered and left.
class RigLinkEnablerStateBehaviour final : public Engine::AnimatorStateBehaviour {
public:
    struct LinkState {
        RigLink Link = RigLink::LeftArm;
        bool Enabled = false;
    };

    std::vector<LinkState> onStateEnter;
    std::vector<LinkState> onStateExit;

    void OnStateEnter(Engine::Animator& animator) override { Apply(animator, onStateEnter); }
    void OnStateExit(Engine::Animator& animator) override { Apply(animator, onStateExit); }

private:
    static void Apply(const Engine::Animator& animator, const std::vector<LinkState>& states);
};

} // namespace Zavrinto::Modules
