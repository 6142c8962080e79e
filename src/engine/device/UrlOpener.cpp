/*
 * Passes http and https URLs to xdg-open, or to a launcher set in its place, after swapping a host
 * that only the game knows for its outside address. It does not wait for the browser: process ids
 * collect in _browsers, and the Messages phase removes them as the processes end.
 */
#include "engine/device/UrlOpener.h"

#include "engine/net/Network.h"
#include "engine/net/Url.h"
#include "engine/runtime/Runtime.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Engine {

UrlOpener::UrlOpener()
{
    Runtime::Current().On(FramePhase::Messages).Add(this, &UrlOpener::ReapBrowsers);
}

UrlOpener& UrlOpener::Instance()
{
    return Global<UrlOpener>();
}

bool UrlOpener::Open(const std::string& url)
{
    // The warnings leave the URL out: a support link carries a login.
    if (const auto parsed = Url::Parse(url); !parsed || !parsed->IsHttp()) {
        Log::Warning("Only http and https pages can be opened.");
        return false;
    }
    // Without a Network the URL goes out unchanged.
    const Network* network = TryGlobal<Network>();
    const std::string address = network ? network->AddressOutside(url) : url;
    if (!(_launcher ? _launcher(address) : StartBrowser(address))) {
        Log::Warning("No browser could be started.");
        return false;
    }
    _opened.push_back(address);
    return true;
}

bool UrlOpener::StartBrowser(const std::string& url)
{
    // The spawn call takes writable char pointers, hence the local copies. No shell reads the
    // address, so an & in a query needs no quoting.
    std::string program = "xdg-open";
    std::string address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};

    // The browser outlives the game, so it must not inherit its sockets and file locks.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t browser = 0;
    const bool started = posix_spawnp(&browser, program.c_str(), &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);

    if (started)
        _browsers.push_back(browser);
    return started;
}

void UrlOpener::ReapBrowsers()
{
    // With WNOHANG, waitpid gives 0 while the process runs, its id once it has ended and -1 on an
    // error; the last two drop the entry. An ended browser would otherwise stay a zombie while the
    // game runs.
    std::erase_if(_browsers, [](pid_t browser) { return waitpid(browser, nullptr, WNOHANG) != 0; });
}

} // namespace Engine
