/*
 * Opens support pages on tablet and phone screens and follows the request, the opened address and
 * the resulting view events. The handler asks the server for the links, picks the wanted one and
 * opens it, embedded on a phone and outside the game on a tablet. The fixture writes the handler's
 * signals into one string, so a single comparison covers their number and order.
 */
#include "engine/device/NativeBridge.h"
#include "engine/device/UrlOpener.h"
#include "engine/device/WebviewStandIn.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/integration/support/ISupportServiceHandler.h"
#include "game/integration/support/SupportInstaller.h"
#include "game/shell/config/BuildConfig.h"
#include "tests/game/support/FrameworkTest.h"

namespace Testing {

namespace {

using namespace Engine;
using namespace Zavrinto::Game;
using Core::SupportLinks;

// Both addresses already have a query, so a further parameter has to be joined with an ampersand.
constexpr char Links[] = R"({"link":"https://help.example/?a","privacy_management":"https://privacy.example/?b"})";

/// The parameter says whether the screen is a phone's.
class SupportTest : public FrameworkTest, public ::testing::WithParamInterface<bool> {
protected:
    SupportTest()
    {
        // The size is set before the installers run, so that the support code meets a phone screen
        // from the start.
        if (IsPhone())
            Screen::SetSize(240, 480);
        Context().BindShared(std::make_shared<BuildConfig>());
        Context().Install<ModularityInstaller>();
        Context().Install<SupportInstaller>();
        StartEconomy();
        // Each name ends in a space, which is why the expected strings do too.
        Handler().OnSupportViewLoaded.Add(this, [this] { events += "loaded "; });
        Handler().OnSupportViewClosed.Add(this, [this] { events += "closed "; });
        Handler().OnSupportViewError.Add(this, [this] { events += "error "; });
    }

    bool IsPhone() const { return GetParam(); }
    ISupportServiceHandler& Handler() { return Get<ISupportServiceHandler>(); }
    void Open(SupportLinks link = SupportLinks::support_link)
    {
        Handler().OpenSupportLink(RectTransform::Of(SceneObject::Create("Page")), link);
    }

    std::string events;
};

TEST_P(SupportTest, OpensTheWantedPageWithTheLatestSessionAndEndsClosed)
{
    AnnounceLogin("first");
    AnnounceLogin("second");
    Open(SupportLinks::data_privacy_management_link);

    const HeldHttp::Request& request = Http().Last();
    EXPECT_EQ(request.Url, "http://game.example/core/api/account/support");
    // Two logins were announced, and the request must carry the token of the later one.
    EXPECT_EQ(request.Headers.at("X-AUTH-TOKEN"), "second");
    EXPECT_EQ(request.Headers.at("Authorization"), "Basic ");
    EXPECT_TRUE(request.Body.starts_with(R"({"clientVersion":"1.2.3","locale":")"));
    request.Answer(Links);
    Step();

    // Only the phone adds the inline parameter: ?b becomes ?b&inline=1, while the tablet opens the
    // link as received.
    EXPECT_EQ(UrlOpener::Instance().OpenedUrls().at(0),
              IsPhone() ? "https://privacy.example/?b&inline=1" : "https://privacy.example/?b");
    // The tablet has no view to load, yet it still reports closed, so a caller can wait for that
    // signal on both.
    EXPECT_EQ(events, IsPhone() ? "loaded closed " : "closed ");
}

TEST_P(SupportTest, EveryFailureIsOneErrorAndOpensNothing)
{
    // Without a login there is no session to ask with, so this fails before a request needs an
    // answer.
    Open();
    AnnounceLogin();
    Open();
    Http().Last().Fail();
    // In turn, the wanted link is missing, the body is not JSON, and the link has a scheme that
    // must not be opened.
    for (const char* body : {R"({"privacy_management":"https://p.example"})", "<html>", R"({"link":"file:///x"})"}) {
        Open();
        Http().Last().Answer(body);
        Step();
    }

    // Two failures before the loop and three inside it make five errors, with no closed event
    // beside them.
    EXPECT_EQ(events, "error error error error error ");
    EXPECT_TRUE(UrlOpener::Instance().OpenedUrls().empty());
}

INSTANTIATE_TEST_SUITE_P(TabletAndPhone, SupportTest, ::testing::Bool());

using SupportPageTest = SupportTest;

TEST_P(SupportPageTest, LoggingOutOfTheSiteClosesTheViewWhichThenFallsSilent)
{
    const auto fromView = [&](const char* message, const char* url = "") {
        // Imitates the native plugin, which addresses its messages to a scene object by name. The
        // steps that follow let the handler act on them.
        NativeBridge::Instance().SendMessage("(singleton) Modularity/WebviewModule", message, url);
        Step(2);
    };
    auto& view = NativeBridge::Instance().StandIn<WebviewStandIn>();
    int closeCalls = 0;
    view.Define("OpenPage", [](const NativeArgs&) {});
    view.Define("CloseWebview", [&](const NativeArgs&) { ++closeCalls; });
    AnnounceLogin();
    Open();
    Http().Last().Answer(Links);

    fromView("Webview_Engine_PageLoadingStarted", "https://support.brimvale.example/tickets");
    EXPECT_EQ(closeCalls, 0);
    // The capitals in the host and the trailing query must not keep the logout page from being
    // recognised.
    fromView("Webview_Engine_PageLoadingStarted", "https://Support.Brimvale.example/PlayerTicket/Logout?x");
    EXPECT_EQ(closeCalls, 1);
    fromView("Webview_Engine_WebViewClosed");
    // A failure reported after closing must not add an error to the events.
    fromView("Webview_Engine_PageLoadingFailed");
    EXPECT_EQ(events, "closed ");
}

// The alias gives this test a suite name of its own, so it runs with the phone value alone and not
// with both values from Bool().
INSTANTIATE_TEST_SUITE_P(Phone, SupportPageTest, ::testing::Values(true));

} // namespace

} // namespace Testing
