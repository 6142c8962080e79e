#pragma once

#include "zavcore/web_view/IWebviewNativeWrapper.h"

namespace Zavrinto::Core {

/// For runs without a native web view: it shows nothing, logs each call and answers at once.
class WebviewNativeWrapperMock final : public IWebviewNativeWrapper {
public:
    void SetListenerSceneObject(Engine::SceneObject& listener) override;
    void OpenPage(const std::string& url, Engine::Rect view, bool visible) override;
    void OpenPageWithCloseButton(const std::string& url, Engine::Rect view, Engine::Rect buttonRect,
                                 const WebviewButtonStyle& button, bool visible) override;
    void Close() override;
    void SetVisible(bool visible) override;

private:
    void ReportLoaded(const std::string& url) const;

    Engine::Handle<Engine::SceneObject> _listener;
};

} // namespace Zavrinto::Core
