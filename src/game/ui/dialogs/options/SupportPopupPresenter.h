#pragma once

#include "engine/container/Inject.h"
#include "game/integration/support/SupportPopupUiData.h"
#include "zavcore/ui/UiPresenter.h"

namespace Engine {
class RectTransform;
}

namespace Zavrinto::Core {
class IUiService;
}

namespace Zavrinto::Game {

class ISupportServiceHandler;

/// Shows a help or privacy page in a web view inside the popup. It closes when the page is closed, and when the page
/// fails to load, it also tells the player so.
class SupportPopupPresenter final : public Core::TypedUiPresenter<SupportPopupUiData> {
public:
    /// Where the page is shown.
    Engine::Handle<Engine::RectTransform> ViewContainer;
    /// Shown until the page has loaded.
    Engine::Handle<Engine::SceneObject> LoadingLayer;

private:
    void OnOpening() override;
    void OnSetInitialData() override;
    void OnClosed() override;

    void OnSupportViewClosed();
    void OnSupportViewLoaded(const std::string& url);
    void OnSupportViewError();

    Engine::Inject<ISupportServiceHandler> _supportServiceHandler;
    Engine::Inject<Core::IUiService> _uiService;
};

} // namespace Zavrinto::Game
