/*
 * Answers the wrapper's calls by sending WebviewExposedAPI messages straight to the listener
 * object, so the code behind the listener runs as it would with a page. SetListenerSceneObject has
 * to come first, because opening and closing both dereference the stored handle.
 */
#include "zavcore/web_view/WebviewNativeWrapperMock.h"

#include "engine/core/Log.h"
#include "engine/device/NativeBridge.h"
#include "engine/scene/SceneObject.h"

namespace Zavrinto::Core {

using namespace Engine;

void WebviewNativeWrapperMock::SetListenerSceneObject(SceneObject& listener)
{
    _listener = &listener;
}

void WebviewNativeWrapperMock::OpenPage(const std::string& url, Rect, bool)
{
    Log::Info("[Webview] Open url: " + url);
    ReportLoaded(url);
}

void WebviewNativeWrapperMock::OpenPageWithCloseButton(const std::string& url, Rect, Rect, const WebviewButtonStyle&,
                                                       bool)
{
    Log::Info("[Webview] Open with close button, url: " + url);
    ReportLoaded(url);
}

void WebviewNativeWrapperMock::Close()
{
    Log::Info("[Webview] CloseWebview");
    NativeBridge::SendMessageNow(*_listener, WebviewExposedAPI::WebViewClosed);
}

void WebviewNativeWrapperMock::SetVisible(bool visible)
{
    Log::Info(Format("[Webview] SetVisibility: {0}", visible));
}

// Both ways of opening end here. The start goes out before the finish and both carry the same url;
// a loading failure is not simulated.
void WebviewNativeWrapperMock::ReportLoaded(const std::string& url) const
{
    NativeBridge::SendMessageNow(*_listener, WebviewExposedAPI::PageLoadingStarted, url);
    NativeBridge::SendMessageNow(*_listener, WebviewExposedAPI::PageLoadingFinished, url);
}

} // namespace Zavrinto::Core
