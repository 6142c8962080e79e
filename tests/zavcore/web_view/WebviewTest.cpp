/*
 * Drives the webview service from call to callback with no real browser: one test captures the
 * arguments that reach the native bridge, another swaps in a mock wrapper, and a third removes the
 * native class. The fixture is itself the callback receiver and appends what it hears to one
 * string, so a single comparison checks both which callbacks came and their order. The last test
 * leaves the service out and steps the main-thread queue frame by frame.
 */
#include "engine/device/NativeBridge.h"
#include "engine/device/WebviewStandIn.h"
#include "engine/scene/SceneObject.h"
#include "tests/zavcore/support/CoreTest.h"
#include "zavcore/modularity/ModularityUtils.h"
#include "zavcore/web_view/WebviewEngineEvents.h"
#include "zavcore/web_view/WebviewMainThreadComponent.h"
#include "zavcore/web_view/WebviewNativeBridge.h"
#include "zavcore/web_view/WebviewNativeWrapperMock.h"
#include "zavcore/web_view/WebviewService.h"

namespace Testing {

namespace {

using namespace Engine;
using namespace Zavrinto::Core;

class WebviewTest : public CoreTest, public IWebviewGameCallbacks {
protected:
    void OnPageLoadingStarted(const std::string& url) override { events += "started " + url + ";"; }
    void OnPageLoadingFinished(const std::string& url) override { events += "finished " + url + ";"; }
    void OnPageLoadingFailed(const std::string&) override { events += "failed;"; }
    void OnWebviewClosed() override { events += "closed;"; }

    // GoogleTest builds a new fixture for each test, so components added here and the recorded
    // events do not carry over.
    SceneObject& listener = ModularityUtils::CreateModularityChild("Webview");
    std::string events;
};

TEST_F(WebviewTest, TheNativeSideGetsWholePixelsAndAButtonRelativeToTheView)
{
    std::vector<NativeValue> sent;
    NativeBridge::Instance().StandIn<WebviewStandIn>().Define("OpenPageWithCloseButton",
                                                              [&](const NativeArgs& args) { sent = args.Values; });

    WebviewService(listener).OpenWebviewWithCloseButton("url", Rect{10.7f, 20.2f, 300.9f, 400.5f},
                                                        Rect{110.5f, 30, 8, 9},
                                                        {"Close", {1, 0, 0, 1}, {0, 0, 1, 0.5f}}, true);

    // Coordinates lose their fraction before the subtraction: button x is 110 - 10 = 100, whereas
    // 110.5 - 10.7 = 99.8 would truncate to 99.
    const std::vector<NativeValue> expected{"url", 10,  20,  300, 400, 100, 10,   8,       9,   1.f,
                                            0.f,   0.f, 1.f, 0.f, 0.f, 1.f, 0.5f, "Close", true};
    EXPECT_TRUE(sent == expected);
}

TEST_F(WebviewTest, OnlyAViewThatWasVisibleComesBackAfterAPause)
{
    WebviewService service(listener.AddComponent<WebviewNativeBridge>(std::make_unique<WebviewNativeWrapperMock>()),
                           listener.AddComponent<WebviewEngineEvents>());
    service.SetWebviewGameCallbacks(this);
    service.OpenWebview("a", Rect{}, true);
    EXPECT_EQ(events, "started a;finished a;");

    // The false pass catches a resume that shows the view unconditionally.
    for (const bool visible : {true, false}) {
        service.SetVisibility(visible);
        Runtime().SetPaused(true);
        EXPECT_FALSE(service.IsVisible());
        Runtime().SetPaused(false);
        EXPECT_EQ(service.IsVisible(), visible);
    }
}

TEST_F(WebviewTest, WithoutTheNativeClassEveryCallIsOnlyLogged)
{
    NativeBridge::Instance().Register(WebviewStandIn::ClassName, nullptr);
    WebviewService service(listener);
    service.SetWebviewGameCallbacks(this);
    service.OpenWebview("https://a.example", Rect{}, true);
    Step(2);

    // The empty event string shows that no callback, not even a failure, arrives within two
    // frames.
    EXPECT_EQ(TakeErrors().size(), 3u);
    EXPECT_EQ(events, "");
}

TEST_F(WebviewTest, QueuedActionsRunOnePerFrameAlsoAfterSleeping)
{
    auto& queue = listener.AddComponent<WebviewMainThreadComponent>();
    // Stepping with an empty queue deactivates the object, so queuing must wake it again or
    // neither action would run.
    Step();
    EXPECT_FALSE(listener.IsActiveSelf());
    queue.SetAction({this, [this] { events += "a"; }});
    queue.SetAction({this, [this] { events += "b"; }});
    Step();
    EXPECT_EQ(events, "a");
    Step();
    EXPECT_EQ(events, "ab");
}

} // namespace

} // namespace Testing
