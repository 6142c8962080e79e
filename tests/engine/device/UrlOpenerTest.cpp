/*
 * Checks which addresses are handed to the browser and in what form. The first tests read the list
 * of opened addresses; the last one lets a script stand in for the browser to see the argument
 * that really arrives.
 */
#include "engine/device/UrlOpener.h"
#include "engine/net/Network.h"
#include "engine/storage/Files.h"
#include "tests/engine/support/NetworkWait.h"

namespace Testing {
namespace {

using namespace Engine;
using UrlOpenerTest = EngineTest;

TEST_F(UrlOpenerTest, OpensOnlyWebPages)
{
    UrlOpener& opener = UrlOpener::Instance();
    // Only http and https addresses may pass; "--help" would otherwise reach the launched program
    // as an option.
    for (const char* url : {"file:///etc/passwd", "--help", "", "ws://a.example/"})
        EXPECT_FALSE(opener.Open(url)) << url;
    EXPECT_TRUE(opener.Open("https://a.example/terms"));
    EXPECT_EQ(opener.OpenedUrls(), std::vector<std::string>{"https://a.example/terms"});
}

TEST_F(UrlOpenerTest, OpensAHostThatOnlyTheGameKnowsAtTheLoopbackAddressItStandsFor)
{
    // The mapping ignores case and supplies the port, while path and query stay as they were.
    Network::Instance().MapHostToLoopback("Town.localhost", 8123);
    EXPECT_TRUE(UrlOpener::Instance().Open("http://town.localhost/portal/en/agb?a=1"));
    EXPECT_TRUE(UrlOpener::Instance().Open("https://a.example/terms"));
    EXPECT_EQ(UrlOpener::Instance().OpenedUrls(),
              (std::vector<std::string>{"http://127.0.0.1:8123/portal/en/agb?a=1", "https://a.example/terms"}));
}

TEST_F(UrlOpenerTest, HandsTheBrowserTheAddressUntouchedByAnyShell)
{
    const std::string url = "https://a.example/?a=$(id)&b='c';d";
    // Copied into a string, because the pointer from getenv may not survive the setenv below.
    const std::string searchPath = std::getenv("PATH");
    const auto browser = DataPath() / "xdg-open";
    UrlOpener::Instance().SetLauncher(nullptr);
    ::setenv("PATH", DataPath().c_str(), 1);

    // The search path now holds only the empty data directory, so no browser is found.
    EXPECT_FALSE(UrlOpener::Instance().Open(url));
    Files::WriteAtomically(browser, "#!/bin/sh\nprintf %s \"$1\" > \"$0.seen\"\n");
    std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
    EXPECT_TRUE(UrlOpener::Instance().Open(url));
    ::setenv("PATH", searchPath.c_str(), 1);

    // The script runs in its own process and may write its file after Open has returned.
    EXPECT_TRUE(Await(*this, [&] { return Files::Read(DataPath() / "xdg-open.seen") == url; }));
}

} // namespace
} // namespace Testing
