#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <string>

namespace Engine {
class RectTransform;
}

namespace Zavrinto::Core {

/// Follows the page in the web view. An implementation is an Engine::Owner.
class IWebviewGameCallbacks {
public:
    virtual ~IWebviewGameCallbacks() = default;

    virtual void OnPageLoadingStarted(const std::string& url) = 0;
    virtual void OnPageLoadingFinished(const std::string& url) = 0;
    /// The view stays open.
    virtual void OnPageLoadingFailed(const std::string& error) = 0;
    virtual void OnWebviewClosed() = 0;
};

/// The look of the native button that closes the view.
struct WebviewButtonStyle {
    std::string Text;
    Engine::Color BackgroundColor;
    Engine::Color TextColor;
};

/// Shows a web page in a native view that lies over the game, and hides it while the game is paused.
/// Rectangles are in screen pixels, counted from the top left corner.
class IWebviewService {
public:
    virtual ~IWebviewService() = default;

    virtual IWebviewGameCallbacks* WebviewGameCallbacks() const = 0;
    /// Null stops the forwarding.
    virtual void SetWebviewGameCallbacks(Engine::Handle<IWebviewGameCallbacks> callbacks) = 0;

    virtual void OpenWebview(const std::string& url, Engine::Rect webviewRect, bool visible) = 0;
    virtual void OpenWebview(const std::string& url, const Engine::RectTransform& webviewRectTransform,
                             bool visible) = 0;
    virtual void OpenWebviewWithCloseButton(const std::string& url, Engine::Rect webviewRect, Engine::Rect buttonRect,
                                            const WebviewButtonStyle& button, bool visible) = 0;
    virtual void OpenWebviewWithCloseButton(const std::string& url, const Engine::RectTransform& webviewRectTransform,
                                            const Engine::RectTransform& buttonRectTransform,
                                            const WebviewButtonStyle& button, bool visible) = 0;
    virtual void CloseWebview() = 0;
    virtual void SetVisibility(bool visible) = 0;
    /// What was last asked for; false once the view has closed.
    virtual bool IsVisible() const = 0;
};

} // namespace Zavrinto::Core
