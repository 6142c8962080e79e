#pragma once

#include "engine/container/Inject.h"
#include "game/ui/dialogs/generic/AnimatedMessagePopupUiData.h"
#include "zavcore/ui/UiPresenter.h"

namespace Engine {
class Text;
}

namespace Zavrinto::Core {
class ICoroutineService;
}

namespace Zavrinto::Game {

/// Plays a line of text letter by letter, then closes itself.
class AnimatedMessagePopupPresenter final : public Core::TypedUiPresenter<AnimatedMessagePopupUiData> {
public:
    /// Its object carries a TextEffect.
    Engine::Handle<Engine::Text> animatedMessage;
    Engine::Handle<Engine::SceneObject> blockingBackground;

private:
    void OnLoaded() override;
    void OnSetInitialData() override;

    Engine::Routine OnOpen();
    void OnClose();

    Engine::Inject<Core::ICoroutineService> _coroutineService;
};

} // namespace Zavrinto::Game
