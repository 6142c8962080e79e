#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "zavcore/ui/IUiPresenterAnimation.h"

namespace Engine {
class RectTransform;
}

namespace Zavrinto::Game {

/// A node of a tree of timed motions. The node that is played is the master; each slave's delay counts from its
/// parent's, backwards the timeline is mirrored, and all nodes end in the same frame.
class SimpleUiAnimationBase : public Engine::Component, public Core::IUiPresenterAnimation {
public:
    /// At every end, and at the next one only. Stopping calls neither.
    Engine::Callback<> onAnimationFinished;
    Engine::Callback<> onAnimationFinishedOnce;

    /// Plays forwards whenever it is enabled.
    bool autoStart = false;
    /// When unset, its own rectangle.
    Engine::Handle<Engine::RectTransform> target;
    std::vector<Engine::Handle<SimpleUiAnimationBase>> slaveAnimations;
    /// Takes its start pose whenever it is enabled.
    bool setOnStart = true;
    bool repeat = false;
    float duration = 1;
    float delay = 0;
    /// Optional: played forwards in place of this node and its slaves playing backwards.
    Engine::Handle<SimpleUiAnimationBase> backwardsAnimation;
    /// Serves as the open and close animation of the presenter on its object.
    bool supportCoreViews = false;

    void Play(bool backwards = false);
    /// Takes the start pose with `reset`, else the end pose with `instantFinish`, else stays where it is.
    void Stop(bool reset = true, bool instantFinish = false);
    void Rewind(bool toEnd = false);
    /// Activates the target and plays forwards.
    void Show();
    /// Plays backwards and then deactivates the target.
    void Hide();

    void PlayOpenAnimation(Engine::Callback<> onComplete) override { PlayForView(false, std::move(onComplete)); }
    void PlayCloseAnimation(Engine::Callback<> onComplete) override { PlayForView(true, std::move(onComplete)); }

    bool Playing() const { return _running; }
    bool Backwards() const { return _backwards; }
    float GetTotalDuration();

protected:
    /// Once, before it is first played or stopped.
    virtual void OnInitAnimate() {}
    /// In each play or loop, when its delay is over.
    virtual void OnStartAnimate() {}
    virtual void OnAnimate(float /*normalizedTime*/) {}
    /// A node that animates nothing only keeps time, so that whoever waits for it is not left hanging.
    virtual bool AnimationValid() const { return true; }

    Engine::RectTransform& Target();

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct TreeLength {
        float Forwards = 0;
        float Backwards = 0;
    };

    void PlayForView(bool backwards, Engine::Callback<> onComplete);
    void CalcDurationAndDelay();
    void Measure(float parentDelay, TreeLength& length) const;
    void Schedule(float parentDelay, TreeLength length);
    void StartPlayRecursive(bool backwards, bool repeats, bool master);
    void StopAllAnimations(bool recursive, bool reset, bool instantFinish);
    void PoseTree(float normalizedTime);
    void InitOnce();
    void Advance(float seconds);
    void Finish();

    TreeLength _treeLength;
    float _forwardsDelay = 0;
    float _backwardsDelay = 0;
    float _currentTime = 0;
    bool _backwards = false;
    bool _running = false;
    bool _hideAfterPlay = false;
    bool _onStartAnimateCalled = false;
    bool _isMaster = false;
    bool _isSlave = false;
    /// It is some node's backwards animation, and must not get each frame twice.
    bool _advancedByOwner = false;
    bool _initAnimateDone = false;
};

} // namespace Zavrinto::Game
