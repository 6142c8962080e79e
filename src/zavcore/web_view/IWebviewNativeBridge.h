#pragma once

#include "engine/core/Signal.h"
#include "zavcore/web_view/IWebviewService.h"

namespace Zavrinto::Core {

/// Both directions between the WebviewService and the native view. An implementation is an Engine::Owner.
class IWebviewNativeBridge {
public:
    virtual ~IWebviewNativeBridge() = default;

    /// Comes before any other call.
    virtual void Init() = 0;
    virtual void OpenPage(const std::string& url, Engine::Rect view, bool visible) = 0;
    virtual void OpenPageWithCloseButton(const std::string& url, Engine::Rect view, Engine::Rect buttonRect,
                                         const WebviewButtonStyle& button, bool visible) = 0;
    virtual void Close() = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool IsVisible() const = 0;

    Engine::Signal<const std::string&> OnPageLoadingStarted;
    Engine::Signal<const std::string&> OnPageLoadingFinished;
    Engine::Signal<const std::string&> OnPageLoadingFailed;
    Engine::Signal<> OnWebViewClosed;
};

} // namespace Zavrinto::Core
