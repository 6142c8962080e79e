#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationComponent.h"

#include <deque>

namespace Engine {

/// Plays clips, one at a time, by name or as given. A clip that has ended leaves its last values in place.
/// An unknown name, and a clip that is "none", are logged and play nothing.
class AnimationPlayer final : public AnimationComponent {
public:
    AnimationPlayer() = default;
    /// Plays this clip whenever it is enabled: `object.AddComponent<AnimationPlayer>(spin)`.
    explicit AnimationPlayer(AnimationClip automaticClip);

    /// Play the default clip whenever the component is enabled.
    bool playAutomatically = false;

    /// Replaces a clip of the same name. The first one added becomes the default.
    void AddClip(AnimationClip clip);
    /// Null for an unknown name.
    const AnimationClip* GetClip(std::string_view name) const;
    /// The default clip, which may be "none".
    const AnimationClip& Clip() const { return _defaultClip; }
    void SetClip(AnimationClip clip);

    /// From the start, in place of whatever plays or waits.
    void Play() { Play(_defaultClip); }
    void Play(std::string_view name);
    void Play(const AnimationClip& clip);
    /// After whatever plays or waits; at once when nothing does.
    void PlayQueued(std::string_view name);
    void PlayQueued(const AnimationClip& clip);
    void Stop();

    /// True from the call that starts a clip until after its last event.
    bool IsPlaying() const { return Playback() != nullptr; }
    bool IsPlaying(std::string_view name) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Animate(float seconds) override;
    void LogMissingClip(std::string_view name) const;

    std::vector<AnimationClip> _clips;
    AnimationClip _defaultClip;
    std::deque<AnimationClip> _queue;
};

} // namespace Engine
