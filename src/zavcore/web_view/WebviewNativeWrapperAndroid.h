/*
 * Declares the Android implementation of the web view wrapper interface. Its state is a shared
 * native object and a handle to a main-thread component, and a private template takes a native
 * method name with arguments of mixed types.
 */
#pragma once

#include "zavcore/web_view/IWebviewNativeWrapper.h"

#include <memory>

namespace Engine {
class NativeObject;
}

namespace Zavrinto::Core {

class WebviewMainThreadComponent;

/// Calls the Android web view. Where that is missing, each call logs an error and no answer comes.
class WebviewNativeWrapperAndroid final : public IWebviewNativeWrapper {
public:
    static constexpr std::string_view MainClassName = "com.zavrinto.core.frontend.webview.CoreWebview";

    WebviewNativeWrapperAndroid();

    void SetListenerSceneObject(Engine::SceneObject& listener) override;
    void OpenPage(const std::string& url, Engine::Rect view, bool visible) override;
    void OpenPageWithCloseButton(const std::string& url, Engine::Rect view, Engine::Rect buttonRect,
                                 const WebviewButtonStyle& button, bool visible) override;
    void Close() override;
    void SetVisible(bool visible) override;

private:
    // Defined outside the header, so it can be used just where its body is visible or where the
    // same argument types are already instantiated.
    template <class... Args>
    void Call(const std::string& method, const Args&... args);
    void EnsureMainThreadComponent();

    std::shared_ptr<Engine::NativeObject> _native;
    Engine::Handle<WebviewMainThreadComponent> _mainThread;
};

} // namespace Zavrinto::Core
