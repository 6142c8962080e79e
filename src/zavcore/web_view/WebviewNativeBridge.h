#pragma once

#include "engine/device/NativeBridge.h"
#include "engine/scene/Component.h"
#include "zavcore/web_view/IWebviewNativeBridge.h"
#include "zavcore/web_view/IWebviewNativeWrapper.h"

#include <memory>

namespace Zavrinto::Core {

/// Calls the platform's wrapper and receives its messages. It sits on the module's scene object.
class WebviewNativeBridge final : public Engine::Component,
                                  public IWebviewNativeBridge,
                                  public Engine::INativeMessageReceiver {
public:
    /// Without a wrapper, Init makes the Android one.
    explicit WebviewNativeBridge(std::unique_ptr<IWebviewNativeWrapper> wrapper = nullptr)
        : _wrapper(std::move(wrapper))
    {}

    void Init() override;
    void OpenPage(const std::string& url, Engine::Rect view, bool visible) override;
    void OpenPageWithCloseButton(const std::string& url, Engine::Rect view, Engine::Rect buttonRect,
                                 const WebviewButtonStyle& button, bool visible) override;
    void Close() override;
    void SetVisible(bool visible) override;
    bool IsVisible() const override { return _isVisible; }

    bool OnNativeMessage(std::string_view method, const std::string& argument) override;

private:
    void OnClosedByNative();

    std::unique_ptr<IWebviewNativeWrapper> _wrapper;
    bool _isVisible = false;
};

} // namespace Zavrinto::Core
