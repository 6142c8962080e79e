/*
 * Declares the web view service that the game talks to. It keeps handles to the bridge and to the
 * game's callbacks, plus one flag that carries the visibility across a pause. The overloads that
 * take a RectTransform lead to the ones that take a Rect, so both kinds of call reach the bridge
 * the same way.
 */
#pragma once

#include "zavcore/web_view/IWebviewService.h"

namespace Engine {
class SceneObject;
}

namespace Zavrinto::Core {

class IWebviewNativeBridge;
class WebviewEngineEvents;

/// Passes calls to the bridge, and the bridge's events to the game. The WebviewModule owns it.
class WebviewService final : public Engine::Owner, public IWebviewService {
public:
    /// Adds the two components that it needs to `listener`.
    explicit WebviewService(Engine::SceneObject& listener);
    // Takes a ready bridge and event source, so any implementation of the bridge interface will
    // do. It stores a handle to the bridge but not to the event source.
    WebviewService(IWebviewNativeBridge& bridge, WebviewEngineEvents& engineEvents);

    IWebviewGameCallbacks* WebviewGameCallbacks() const override { return _callbacks; }
    // Counts from the next event on; nothing that was reported earlier is repeated.
    void SetWebviewGameCallbacks(Engine::Handle<IWebviewGameCallbacks> callbacks) override { _callbacks = callbacks; }
    void OpenWebview(const std::string& url, Engine::Rect webviewRect, bool visible) override;
    void OpenWebview(const std::string& url, const Engine::RectTransform& webviewRectTransform, bool visible) override;
    void OpenWebviewWithCloseButton(const std::string& url, Engine::Rect webviewRect, Engine::Rect buttonRect,
                                    const WebviewButtonStyle& button, bool visible) override;
    void OpenWebviewWithCloseButton(const std::string& url, const Engine::RectTransform& webviewRectTransform,
                                    const Engine::RectTransform& buttonRectTransform, const WebviewButtonStyle& button,
                                    bool visible) override;
    void CloseWebview() override;
    void SetVisibility(bool visible) override;
    bool IsVisible() const override;

private:
    void OnPauseChanged(bool paused);

    Engine::Handle<IWebviewNativeBridge> _bridge;
    Engine::Handle<IWebviewGameCallbacks> _callbacks;
    // True between a pause that hid the web view and the resume that shows it again.
    bool _webviewWasVisibleBeforePause = false;
};

} // namespace Zavrinto::Core
