#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/features/toasts/ToastViewData.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

class UiAnimationHandler;

/// One pooled toast: it slides in, stays a while and slides out.
class ToastNotificationView final : public Engine::Component {
public:
    /// Covers the toast, and is hidden once it has been tapped.
    Engine::Handle<Engine::Button> quickJumpButton;
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Text> headlineText;
    Engine::Handle<Engine::Text> descriptionText;
    Engine::Handle<UiAnimationHandler> uiAnimationHandler;
    float showTime = 3;

    /// Calls back once it has slid out, unless it is deactivated before.
    void SetData(ToastViewData data, Engine::Callback<> onTargetDisappeared);
    /// Slides out now, and calls back as after its time.
    void SlideOut();
    const ToastViewData& ToastData() const { return _toastData; }

protected:
    void Awake() override;
    void OnDisable() override { _onTargetDisappeared = nullptr; }

private:
    Engine::Routine HideAfterShowTime();
    void OnSlidOut();
    void OnClick();

    ToastViewData _toastData;
    Engine::Callback<> _onTargetDisappeared;
    Engine::RoutineHandle _hiding;
};

} // namespace Zavrinto::Game
