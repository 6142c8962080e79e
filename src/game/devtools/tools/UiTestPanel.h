#pragma once

#include "engine/container/Inject.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}
namespace Zavrinto::Core {
class IUiDefinition;
class IUiService;
class UiLayerDefinition;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

struct UiTestInfo;
class UiTestService;

/// The UI test scene's own controls, just behind the tested view: a button that opens it again once it has closed,
/// and a frame that shows the screen's safe area.
class UiTestPanel final : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> Container;
    Engine::Handle<Engine::Button> OpenUiButton;
    Engine::Handle<Engine::SceneObject> SafeArea;

    void ToggleSafeArea();
    void OnOpenUiButton();

private:
    void Awake() override;
    void OnUiLoaded(const Core::IUiDefinition& view, const Core::UiLayerDefinition& layer);

    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<UiTestInfo> _uiTestInfo;
    Engine::Inject<UiTestService> _uiTestService;
};

} // namespace Zavrinto::Game
