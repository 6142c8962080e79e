#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

class AnimationClip;
class ClipPlayback;

/// Base of the components that play one clip at a time. They are stepped in game time, in the Animation phase, while
/// they are active and enabled; being disabled ends the clip where it is, without its remaining events.
class AnimationComponent : public Component {
public:
    float speed = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Animate(float seconds) = 0;

    /// Replaces the running clip, and sets the new one's first values.
    void StartClip(const AnimationClip& clip);
    void AdvanceClip(float seconds);
    void StopClip();
    /// Null without a clip.
    const ClipPlayback* Playback() const { return _playback.get(); }

private:
    class Runner;

    std::shared_ptr<ClipPlayback> _playback;
    bool _enlisted = false;
};

} // namespace Engine
