/*
 * Maps the web view methods that the game calls by name to UrlOpener, and answers through
 * NativeBridge. An opened page answers started, finished and closed in a row; a failed one answers
 * started and failed. SetListener has to come first, because an answer goes to the path held at
 * that moment.
 */
#include "engine/device/WebviewStandIn.h"

#include "engine/device/NativeBridge.h"
#include "engine/device/UrlOpener.h"

#include <utility>

namespace Engine {

WebviewStandIn::WebviewStandIn()
{
    const auto open = [this](const NativeArgs& args) { Open(args.Get<std::string>(0)); };
    // Runs when the method is called: inside the constructor no shared_ptr owns the object yet.
    Define("Instance", [this](const NativeArgs&) { return shared_from_this(); });
    Define("SetListener", [this](const NativeArgs& args) { _listenerPath = args.Get<std::string>(0); });
    Define("OpenPage", open);
    Define("OpenPageWithCloseButton", open);
    Define("CloseWebview", [this](const NativeArgs&) { Close(); });
    // The browser's window is not ours to hide.
    Define("SetVisibility", [](const NativeArgs&) {});
}

void WebviewStandIn::Open(const std::string& url)
{
    _isOpen = true;
    Answer("Webview_Engine_PageLoadingStarted", url);
    if (!UrlOpener::Instance().Open(url)) {
        Answer("Webview_Engine_PageLoadingFailed", "The page could not be opened in a browser.");
        return;
    }
    Answer("Webview_Engine_PageLoadingFinished", url);
    Close();
}

void WebviewStandIn::Close()
{
    // The flag is cleared before the answer goes out, so a second Close stays silent.
    if (std::exchange(_isOpen, false))
        Answer("Webview_Engine_WebViewClosed");
}

void WebviewStandIn::Answer(std::string method, std::string argument) const
{
    NativeBridge::Instance().SendMessage(_listenerPath, std::move(method), std::move(argument));
}

} // namespace Engine
