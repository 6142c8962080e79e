#include "zavcore/web_view/WebviewNativeWrapperAndroid.h"

#include "engine/core/Log.h"
#include "engine/device/NativeBridge.h"
#include "engine/math/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "zavcore/modularity/ModularityUtils.h"
#include "zavcore/web_view/WebviewMainThreadComponent.h"

namespace Zavrinto::Core {

using namespace Engine;

namespace {

int Pixels(float value)
{
    return SaturatingCast<int>(value);
}

} // namespace

WebviewNativeWrapperAndroid::WebviewNativeWrapperAndroid()
{
    try {
        _native = NativeBridge::Instance().Get(MainClassName)->Call<std::shared_ptr<NativeObject>>("Instance");
    } catch (const NativeException& exception) {
        Log::Error(std::string("[Webview] Android Webview library not found: ") + exception.what());
    }
}

template <class... Args>
void WebviewNativeWrapperAndroid::Call(const std::string& method, const Args&... args)
{
    if (_native)
        _native->Call(method, args...);
    else
        Log::Error("[Webview] " + method + ": AndroidObject is null can't communicate with the native code.");
}

void WebviewNativeWrapperAndroid::SetListenerSceneObject(SceneObject& listener)
{
    Call("SetListener", ModularityUtils::GetModuleSceneObjectPath(listener));
}

void WebviewNativeWrapperAndroid::OpenPage(const std::string& url, Rect view, bool visible)
{
    EnsureMainThreadComponent();
    Call("OpenPage", url, Pixels(view.X), Pixels(view.Y), Pixels(view.Width), Pixels(view.Height), visible);
}

void WebviewNativeWrapperAndroid::OpenPageWithCloseButton(const std::string& url, Rect view, Rect buttonRect,
                                                          const WebviewButtonStyle& button, bool visible)
{
    EnsureMainThreadComponent();
    const int buttonX = Pixels(buttonRect.X) - Pixels(view.X);
    const int buttonY = Pixels(buttonRect.Y) - Pixels(view.Y);
    const Color& back = button.BackgroundColor;
    const Color& text = button.TextColor;
    Call("OpenPageWithCloseButton", url, Pixels(view.X), Pixels(view.Y), Pixels(view.Width), Pixels(view.Height),
         buttonX, buttonY, Pixels(buttonRect.Width), Pixels(buttonRect.Height), back.R, back.G, back.B, back.A, text.R,
         text.G, text.B, text.A, button.Text, visible);
}

void WebviewNativeWrapperAndroid::Close()
{
    Call("CloseWebview");
}

void WebviewNativeWrapperAndroid::SetVisible(bool visible)
{
    Call("SetVisibility", visible);
}

void WebviewNativeWrapperAndroid::EnsureMainThreadComponent()
{
    if (!_mainThread)
        _mainThread =
            &ModularityUtils::CreateModularityChild("MainThreadObject").AddComponent<WebviewMainThreadComponent>();
}

} // namespace Zavrinto::Core
