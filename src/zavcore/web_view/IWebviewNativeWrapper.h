#pragma once

#include "zavcore/web_view/IWebviewService.h"

#include <string_view>

namespace Engine {
class SceneObject;
}

namespace Zavrinto::Core {

/// The messages that a wrapper's listener gets.
namespace WebviewExposedAPI {
inline constexpr std::string_view PageLoadingStarted = "Webview_Engine_PageLoadingStarted";
inline constexpr std::string_view PageLoadingFinished = "Webview_Engine_PageLoadingFinished";
inline constexpr std::string_view PageLoadingFailed = "Webview_Engine_PageLoadingFailed";
inline constexpr std::string_view WebViewClosed = "Webview_Engine_WebViewClosed";
} // namespace WebviewExposedAPI

/// One platform's web view.
class IWebviewNativeWrapper {
public:
    virtual ~IWebviewNativeWrapper() = default;

    virtual void SetListenerSceneObject(Engine::SceneObject& listener) = 0;
    virtual void OpenPage(const std::string& url, Engine::Rect view, bool visible) = 0;
    virtual void OpenPageWithCloseButton(const std::string& url, Engine::Rect view, Engine::Rect buttonRect,
                                         const WebviewButtonStyle& button, bool visible) = 0;
    virtual void Close() = 0;
    virtual void SetVisible(bool visible) = 0;
};

} // namespace Zavrinto::Core
