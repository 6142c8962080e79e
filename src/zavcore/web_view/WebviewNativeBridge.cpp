#include "zavcore/web_view/WebviewNativeBridge.h"

#include "zavcore/web_view/WebviewNativeWrapperAndroid.h"

namespace Zavrinto::Core {

using namespace Engine;

void WebviewNativeBridge::Init()
{
    if (!_wrapper)
        _wrapper = std::make_unique<WebviewNativeWrapperAndroid>();
    _wrapper->SetListenerSceneObject(Object());
}

void WebviewNativeBridge::OpenPage(const std::string& url, Rect view, bool visible)
{
    _isVisible = visible;
    _wrapper->OpenPage(url, view, visible);
}

void WebviewNativeBridge::OpenPageWithCloseButton(const std::string& url, Rect view, Rect buttonRect,
                                                  const WebviewButtonStyle& button, bool visible)
{
    _isVisible = visible;
    _wrapper->OpenPageWithCloseButton(url, view, buttonRect, button, visible);
}

void WebviewNativeBridge::Close()
{
    _isVisible = false;
    _wrapper->Close();
}

void WebviewNativeBridge::SetVisible(bool visible)
{
    _isVisible = visible;
    _wrapper->SetVisible(visible);
}

bool WebviewNativeBridge::OnNativeMessage(std::string_view method, const std::string& argument)
{
    if (method == WebviewExposedAPI::PageLoadingStarted)
        OnPageLoadingStarted.Emit(argument);
    else if (method == WebviewExposedAPI::PageLoadingFinished)
        OnPageLoadingFinished.Emit(argument);
    else if (method == WebviewExposedAPI::PageLoadingFailed)
        OnPageLoadingFailed.Emit(argument);
    else if (method == WebviewExposedAPI::WebViewClosed)
        OnClosedByNative();
    else
        return false;
    return true;
}

void WebviewNativeBridge::OnClosedByNative()
{
    _isVisible = false;
    OnWebViewClosed.Emit();
}

} // namespace Zavrinto::Core
