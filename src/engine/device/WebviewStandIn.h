#pragma once

#include "engine/device/NativeObject.h"

namespace Engine {

/// Stands in for the phone's web view by handing the page to the system's browser. The game cannot follow it there, so
/// the view reports itself closed straight after loading, or fails when no browser starts.
class WebviewStandIn final : public NativeObject {
public:
    static constexpr std::string_view ClassName = "com.zavrinto.core.frontend.webview.CoreWebview";

    WebviewStandIn();

private:
    void Open(const std::string& url);
    void Close();
    void Answer(std::string method, std::string argument = {}) const;

    std::string _listenerPath;
    bool _isOpen = false;
};

} // namespace Engine
