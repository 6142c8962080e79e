/*
 * Connects the game to the web view bridge in both directions. Opening, closing and visibility
 * calls go down to the bridge, with RectTransform arguments first converted to plain rectangles.
 * The bridge's four events come back up through handlers that the constructor subscribes, and
 * reach whichever callbacks object is set at that moment. Pause events from the engine hide a
 * visible web view and show it again on resume.
 */
#include "zavcore/web_view/WebviewService.h"

#include "engine/scene/SceneObject.h"
#include "zavcore/web_view/WebviewEngineEvents.h"
#include "zavcore/web_view/WebviewHelpers.h"
#include "zavcore/web_view/WebviewNativeBridge.h"

namespace Zavrinto::Core {

using namespace Engine;
using WebviewHelpers::GetRectTransformRect;

// Both components are created as arguments of the other constructor, and C++ does not fix which of
// two arguments is evaluated first, so neither may rely on the other being there already.
WebviewService::WebviewService(SceneObject& listener)
    : WebviewService(listener.AddComponent<WebviewNativeBridge>(), listener.AddComponent<WebviewEngineEvents>())
{}

WebviewService::WebviewService(IWebviewNativeBridge& bridge, WebviewEngineEvents& engineEvents) : _bridge(&bridge)
{
    // Deduces the argument types from the signal, so a callback whose parameters differ from the
    // event's does not compile.
    const auto forward = [this]<class... Args>(Signal<Args...>& event,
                                               void (IWebviewGameCallbacks::*callback)(Args...)) {
        event.Add(this, [this, callback](Args... args) {
            // Looked up when the event fires, not when it is subscribed: callbacks may be set or
            // replaced after construction, and an event without them is dropped.
            if (_callbacks)
                (*_callbacks.*callback)(args...);
        });
    };
    bridge.Init();
    engineEvents.OnPauseChanged.Add(this, &WebviewService::OnPauseChanged);
    forward(bridge.OnPageLoadingStarted, &IWebviewGameCallbacks::OnPageLoadingStarted);
    forward(bridge.OnPageLoadingFinished, &IWebviewGameCallbacks::OnPageLoadingFinished);
    forward(bridge.OnPageLoadingFailed, &IWebviewGameCallbacks::OnPageLoadingFailed);
    forward(bridge.OnWebViewClosed, &IWebviewGameCallbacks::OnWebviewClosed);
}

void WebviewService::OpenWebview(const std::string& url, Rect webviewRect, bool visible)
{
    _bridge->OpenPage(url, webviewRect, visible);
}

void WebviewService::OpenWebview(const std::string& url, const RectTransform& webviewRectTransform, bool visible)
{
    OpenWebview(url, GetRectTransformRect(webviewRectTransform), visible);
}

void WebviewService::OpenWebviewWithCloseButton(const std::string& url, Rect webviewRect, Rect buttonRect,
                                                const WebviewButtonStyle& button, bool visible)
{
    _bridge->OpenPageWithCloseButton(url, webviewRect, buttonRect, button, visible);
}

void WebviewService::OpenWebviewWithCloseButton(const std::string& url, const RectTransform& webviewRectTransform,
                                                const RectTransform& buttonRectTransform,
                                                const WebviewButtonStyle& button, bool visible)
{
    OpenWebviewWithCloseButton(url, GetRectTransformRect(webviewRectTransform),
                               GetRectTransformRect(buttonRectTransform), button, visible);
}

void WebviewService::CloseWebview()
{
    _bridge->Close();
}

void WebviewService::SetVisibility(bool visible)
{
    _bridge->SetVisible(visible);
}

bool WebviewService::IsVisible() const
{
    return _bridge->IsVisible();
}

// Restores just what a pause took away. A web view that the game had already hidden does not set
// the flag, so it stays hidden on resume.
void WebviewService::OnPauseChanged(bool paused)
{
    if (paused && IsVisible()) {
        _webviewWasVisibleBeforePause = true;
        SetVisibility(false);
        return;
    }
    if (!paused && _webviewWasVisibleBeforePause)
        SetVisibility(true);
    // Cleared after a resume, so that a later one cannot show a web view that has been closed or
    // hidden since.
    _webviewWasVisibleBeforePause = false;
}

} // namespace Zavrinto::Core
