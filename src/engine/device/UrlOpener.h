#pragma once

#include "engine/core/Owner.h"

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Engine {

/// Shows web pages in the system's browser. A Global.
class UrlOpener final : public Owner {
public:
    /// Hands a URL to a browser, and tells whether that worked.
    using Launcher = std::function<bool(const std::string& url)>;

    UrlOpener();

    static UrlOpener& Instance();

    /// False, after a logged warning, for anything but an http or https URL and when no browser starts. A host that
    /// only the game's own connections know (Network::MapHostToLoopback) is replaced by the address it stands for.
    bool Open(const std::string& url);

    /// Takes the place of the system's browser.
    void SetLauncher(Launcher launcher) { _launcher = std::move(launcher); }
    /// The URLs opened so far, as the browser had them, oldest first.
    const std::vector<std::string>& OpenedUrls() const { return _opened; }

private:
    bool StartBrowser(const std::string& url);
    void ReapBrowsers();

    Launcher _launcher;
    std::vector<std::string> _opened;
    std::vector<pid_t> _browsers;
};

} // namespace Engine
