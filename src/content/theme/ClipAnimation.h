#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "zavcore/ui/IUiPresenterAnimation.h"

namespace Zavrinto::Content {

/// A presenter's open and close animation, as two clips. Put it on the presenter's own object.
class ClipAnimation final : public Engine::Component, public Core::IUiPresenterAnimation {
public:
    Engine::AnimationClip openClip;
    Engine::AnimationClip closeClip;

    void PlayOpenAnimation(Engine::Callback<> onComplete) override { Play(openClip, std::move(onComplete)); }
    void PlayCloseAnimation(Engine::Callback<> onComplete) override { Play(closeClip, std::move(onComplete)); }

private:
    void OnAttached() override;
    void Play(Engine::AnimationClip clip, Engine::Callback<> onComplete);

    Engine::Handle<Engine::AnimationPlayer> _player;
};

} // namespace Zavrinto::Content
