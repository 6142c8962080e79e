#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/MeshEffect.h"

namespace Engine {

/// Pops in the letters of the label on its object, one after the other, in game time. Until it is played, and after
/// a reset, the label looks as if it had no effect.
class TextEffect final : public MeshEffect {
public:
    /// Seconds before the first letter.
    float beginDelay = 0;
    /// Seconds from one letter to the next; less for a text that would take longer than maxStagger.
    float letterDelay = 0.035f;
    float maxStagger = 0.8f;
    float letterDuration = 0.3f;
    /// How far below its place a letter starts.
    float rise = 24;
    /// Seconds that the whole text stays before the end, or before it leaves.
    float holdTime = 0;
    /// Whether the letters then shrink away again.
    bool leaves = false;

    /// Starts over. `onFinished` runs once at the end, unless the animation is reset or restarted first.
    void PlayAnimation(Callback<> onFinished = nullptr);
    void ResetAnimation();
    bool IsPlaying() const { return _playing; }

    void ModifyMesh(VertexHelper& mesh) override;

protected:
    void Update() override;

private:
    float Stagger(float letterCount) const;
    float LeaveTime(float letterCount) const;

    Callback<> _onFinished;
    /// Nothing while the label is left alone.
    std::optional<float> _time;
    bool _playing = false;
};

} // namespace Engine
