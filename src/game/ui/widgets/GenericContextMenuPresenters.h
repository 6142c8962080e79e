#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Zavrinto::Game {

class UiAnimationHandler;

/// A small menu, its own object, that animates in and out.
class GenericContextMenuAnimatedPresenter : public Engine::Component {
public:
    Engine::Handle<UiAnimationHandler> animationHandler;

    virtual void Show();
    virtual void Hide(bool playOutAnimation);
};

/// Such a menu with a single button.
class GenericContextMenuSingleActionPresenter final : public GenericContextMenuAnimatedPresenter {
public:
    Engine::Handle<Engine::Button> button;

    /// Replaces the button's action, and leaves the menu hidden.
    void Init(Engine::Callback<> onButtonAction);
};

} // namespace Zavrinto::Game
