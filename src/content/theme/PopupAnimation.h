#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "zavcore/ui/IUiPresenterAnimation.h"

namespace Engine {
class CanvasGroup;
}

namespace Zavrinto::Content {

/// A presenter's open and close animation: its content pops in and shrinks away, over a background that fades.
class PopupAnimation final : public Engine::Component, public Core::IUiPresenterAnimation {
public:
    /// Optional.
    Engine::Handle<Engine::CanvasGroup> background;
    Engine::Handle<Engine::CanvasGroup> content;
    /// The content's scale when it is gone.
    float closedScale = 0.8f;

    void PlayOpenAnimation(Engine::Callback<> onComplete) override;
    void PlayCloseAnimation(Engine::Callback<> onComplete) override;

private:
    void FadeTo(float alpha);

    Engine::Sequence _motion;
};

} // namespace Zavrinto::Content
