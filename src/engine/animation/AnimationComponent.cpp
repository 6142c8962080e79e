/*
 * Steps playing components through one shared Runner. Enabling a component enlists it, each
 * frame's Animation phase animates the active ones, and the sweep afterwards drops those that have
 * died or been disabled.
 */
#include "engine/animation/AnimationComponent.h"

#include "engine/animation/ClipPlayback.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace Engine {

/// Steps the enabled animation components. A Global.
class AnimationComponent::Runner final : public Owner {
public:
    Runner() { Runtime::Current().On(FramePhase::Animation).Add(this, &Runner::Step); }

    void Enlist(AnimationComponent& component)
    {
        // The flag prevents double entries, also when a component is disabled and enabled again
        // before the sweep.
        if (!std::exchange(component._enlisted, true))
            _components.emplace_back(&component);
    }

private:
    void Step()
    {
        const float deltaTime = Time::DeltaTime();
        // By index: what a clip switches on joins the list, and is posed before this frame is drawn.
        for (std::size_t index = 0; index < _components.size(); ++index) {
            AnimationComponent* component = _components[index];
            if (component && component->IsActiveAndEnabled())
                RunGuarded([&] { component->Animate(deltaTime * component->speed); }, component);
        }
        std::erase_if(_components, [](AnimationComponent* component) {
            // Clearing the flag lets a dropped component enlist again later.
            if (component)
                component->_enlisted = component->IsActiveAndEnabled();
            return !component || !component->_enlisted;
        });
    }

    std::vector<Handle<AnimationComponent>> _components;
};

void AnimationComponent::OnEnable()
{
    Global<Runner>().Enlist(*this);
}

void AnimationComponent::OnDisable()
{
    StopClip();
}

void AnimationComponent::StartClip(const AnimationClip& clip)
{
    // Begin runs last, when the new playback is already in place, so a first value that disables
    // this component cancels the right clip.
    const auto playback = std::make_shared<ClipPlayback>(clip);
    StopClip();
    _playback = playback;
    playback->Begin();
}

void AnimationComponent::AdvanceClip(float seconds)
{
    // The local copy keeps the playback alive if one of its events replaces or stops the clip.
    if (const auto playback = _playback)
        playback->Advance(seconds);
}

void AnimationComponent::StopClip()
{
    if (const auto playback = std::exchange(_playback, nullptr))
        playback->Cancel();
}

} // namespace Engine
