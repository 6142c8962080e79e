/*
 * Checks the basic controls of the views: buttons, toggles, progress bars and the countdown.
 * ShowWidget puts one control in the middle of the screen and returns its component, which the
 * test then presses, sets or lets run. For presses, Listen makes the button write its events into
 * Heard, and HeardFromHolding returns what a single press added. The timed controls are checked
 * against the test's clock, which RunFor and Step move on.
 */
#include "content/theme/Elements.h"
#include "game/design/DesignIds.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/ui/widgets/ActivatableButton.h"
#include "game/ui/widgets/CostButton.h"
#include "game/ui/widgets/CountdownText.h"
#include "game/ui/widgets/DefaultProgressBar.h"
#include "game/ui/widgets/DragIntolerantButton.h"
#include "game/ui/widgets/EndlessProgressBar.h"
#include "game/ui/widgets/ToggleButton.h"
#include "tests/content/support/ViewTest.h"
#include "zavcore/ui/widgets/DesaturateShaderGroup.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Content;
using namespace Zavrinto::Game;

namespace {

class WidgetsTest : public ViewTest {
protected:
    WidgetsTest() { StartViews(); }

    // The component has to sit on the element's own root object, since the result of GetComponent
    // is used without a check.
    template <class T>
    T& ShowWidget(const Element& element)
    {
        return *Show(element.Width(400).Pin(Anchor::Center)).GetComponent<T>();
    }

    /// Notes each phase of a press in Heard.
    void Listen(DefaultButton& button)
    {
        button.OnPointerDownAction.Add(this, [this] { Heard += "down "; });
        button.OnPointerUpAction.Add(this, [this] { Heard += "up "; });
        button.OnClick.Add(this, [this] { Heard += "click "; });
        button.OnPointerClickAction.Add(this, [this] { Heard += "action "; });
    }

    // Clears Heard first, so the result belongs to this press alone. The text stays in Heard until
    // the next call.
    std::string HeardFromHolding(Component& button, double seconds)
    {
        Heard.clear();
        Hand().Hold(TestInput::CenterOf(button.Object()), seconds);
        return Heard;
    }

    // Each event adds a word and a space, so the string shows both which events came and in what
    // order.
    std::string Heard;
};

} // namespace

TEST_F(WidgetsTest, AButtonSwellsAndReportsAPressOnlyWhileItMayBeUsed)
{
    auto& button = ShowWidget<DefaultButton>(BuyButton().Saying("Buy"));
    Listen(button);
    EXPECT_EQ(HeardFromHolding(button, 0.6), "down up click action ");

    Hand().Press(TestInput::CenterOf(button.Object()));
    RunFor(0.3);
    EXPECT_FLOAT_EQ(button.Object().LocalScale().x, 1.07f);
    // Switching the button off in the middle of a press must also end its swelling, or it would
    // come back at 1.07.
    button.Object().SetActive(false);
    Hand().Release({0, 0});
    button.Object().SetActive(true);
    EXPECT_EQ(button.Object().LocalScale().x, 1);

    // The second argument asks for the grey look as well. A disabled button reports nothing, not
    // even the finger going down.
    button.SetInteractable(false, true);
    EXPECT_EQ(HeardFromHolding(button, 0.1), "");
    EXPECT_TRUE(button.disableableImages.at(0)->activateDesaturation);
    EXPECT_EQ(button.disableableTexts.at(0)->GetFontMaterial(), button.disabledFontMaterial);

    // With false as the second argument the button can be used again but keeps its grey look.
    button.SetInteractable(true, false);
    EXPECT_FALSE(button.IsSaturated());
    // A canvas group that blocks input must silence the button even though its own flag is on.
    button.Object().AddComponent<CanvasGroup>().SetInteractable(false);
    EXPECT_EQ(HeardFromHolding(button, 0.1), "");
}

TEST_F(WidgetsTest, ADragIntolerantButtonTakesOnlyShortStillTaps)
{
    auto& button = ShowWidget<DragIntolerantButton>(ButtonWith<DragIntolerantButton>(Theme::Blue));
    Listen(button);
    // A plain button still clicks after 0.6 s; this one gives up on the press and reports neither
    // up nor click.
    EXPECT_EQ(HeardFromHolding(button, 0.6), "down ");

    const Vector2 centre = TestInput::CenterOf(button.Object());
    Hand().Flick(centre, centre + Vector2(40, 0));
    // Heard still holds the earlier press, so the test searches it for a click and does not
    // compare the whole text.
    EXPECT_EQ(Heard.find("click"), std::string::npos);
    EXPECT_EQ(HeardFromHolding(button, 0.1), "down up click action ");
}

TEST_F(WidgetsTest, AToggleButtonReportsOnlyChangesByTheClick)
{
    auto& toggle = ShowWidget<ToggleButton>(Switch());
    toggle.OnToggle.Add(this, [this](bool on) { Heard += on ? "on " : "off "; });
    // A change made from code is not reported, so the first entry in Heard comes from the tap that
    // switches it off.
    toggle.SetIsToggled(true);
    Tap("Switch");
    // Set while the toggle is off: the next tap may still switch it on, but the one after that is
    // refused and reports nothing.
    toggle.canBeToggledOff = false;
    Tap("Switch");
    Tap("Switch");

    EXPECT_EQ(Heard, "off on ");
    EXPECT_TRUE(IsShown("Switch/On"));
    EXPECT_FALSE(IsShown("Switch/Off"));
}

TEST_F(WidgetsTest, AnInactiveFaceStillTakesClicks)
{
    auto& button = ShowWidget<ActivatableButton>(Widget<ActivatableButton>([](auto& faces) {
        return ButtonWith(Theme::Blue, Icon().Named("Active").Into(faces.activeObject),
                          Icon().Named("Inactive").Into(faces.inactiveObject));
    }));
    Listen(button);
    // For this button being disabled only swaps the visible face. Clicks still arrive, so a
    // listener has to check the state itself.
    button.SetInteractable(false);

    EXPECT_FALSE(button.Interactable());
    EXPECT_TRUE(IsShown("Inactive"));
    EXPECT_FALSE(IsShown("Active"));
    EXPECT_EQ(HeardFromHolding(button, 0.1), "down up click action ");
}

TEST_F(WidgetsTest, ACostButtonShowsItsFirstCostReversedAndUngrouped)
{
    auto& button = ShowWidget<CostButton>(PriceButton());
    const auto& gems = *Definition<ResourceDefinition>(ResourceConstants::Premium);

    // Only the first cost is shown, as 2500 without sign or separator, and the log notes that the
    // other is left out.
    button.SetCost(std::vector{ResourceVO::Of(gems, -2500), ResourceVO::Of(gems, -1)});
    EXPECT_EQ(button.costText->GetText(), " 2500  <sprite name=\"text_icon_resource.Premium\">");
    EXPECT_NE(LogLines().back().find("Not all costs are displayed"), std::string::npos);
    // An empty list of costs is valid and reads as "Free".
    button.SetCost(std::vector<ResourceVO>{});
    EXPECT_EQ(button.costText->GetText(), "Free");
}

TEST_F(WidgetsTest, AProgressBarClampsFractionsButNotCounts)
{
    auto& bar = ShowWidget<DefaultProgressBar>(ProgressBar());
    bar.SetMinMax(0, 20);
    // The fraction 1.7 is cut to 1 and a value that is not a number becomes 0, while the count 17
    // is kept as it is.
    bar.SetProgress(1.7f);
    EXPECT_EQ(bar.GetProgress(), 1);
    bar.SetProgress(std::nanf(""));
    EXPECT_EQ(bar.GetProgress(), 0);
    bar.SetProgress(17);
    EXPECT_EQ(bar.GetProgress(), 17);
}

TEST_F(WidgetsTest, AnEndlessBarLoopsOrStopsAtTheEndOfItsCycle)
{
    auto& bar = ShowWidget<EndlessProgressBar>(
        Widget<EndlessProgressBar>([](auto& endless) { return Bar().Into(endless.slider); }));
    int cycles = 0;
    bar.OnCycleFinished.Add(this, [&] { ++cycles; });
    // The cycle of 10 s began 4 s ago, so the bar starts at 0.4.
    bar.Init(TimeSpan::FromSeconds(10), Now() - TimeSpan::FromSeconds(4), std::nullopt, true);
    bar.StartSlider();
    Step();
    EXPECT_NEAR(bar.slider->Value(), 0.4, 0.01);

    // 4 + 8 = 12 s: one cycle is complete and the next stands at 2 of 10, which is 0.2.
    RunFor(8);
    EXPECT_EQ(cycles, 1);
    EXPECT_NEAR(bar.slider->Value(), 0.2, 0.01);

    // The bar is still running, so it needs no new StartSlider. Without looping, 3 s bring one
    // more ending and the bar stays full.
    bar.Init(TimeSpan::FromSeconds(1), Now(), std::nullopt, false);
    RunFor(3);
    EXPECT_EQ(cycles, 2);
    EXPECT_EQ(bar.slider->Value(), 1);

    // A cycle of no length is over at every frame, and full, also while its start still lies ahead.
    bar.slider->SetValue(0.5f);
    bar.Init(TimeSpan::Zero(), Now() + TimeSpan::FromSeconds(5), std::nullopt, false);
    bar.StartSlider();
    Step();
    EXPECT_EQ(cycles, 3);
    EXPECT_EQ(bar.slider->Value(), 1);
}

TEST_F(WidgetsTest, ACountdownWaitsForItsObjectAndCallsBackOnce)
{
    auto& countdown = ShowWidget<CountdownText>(
        Widget<CountdownText>([](auto& text) { return Bar().Into(text.slider).Into(text.textComponent); }));
    int ends = 0;
    const Callback<> onEnd{this, [&] { ++ends; }};

    // Started while inactive, the countdown leaves its text empty. It must show the time as soon
    // as the object is switched on, with no frame in between.
    countdown.Object().SetActive(false);
    countdown.SetEndTimeAndStartCountdown(Now(), Now() + TimeSpan::FromSeconds(4), onEnd);
    EXPECT_EQ(countdown.textComponent->GetText(), "");
    countdown.Object().SetActive(true);
    EXPECT_EQ(TextOf("Bar"), "4s");
    RunFor(1);
    // The slider shows the share of time gone by: 1 of 4 s is 0.25.
    EXPECT_NEAR(countdown.slider->NormalizedValue(), 0.25, 0.01);
    RunFor(5);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(TextOf("Bar"), "0s");

    // An end that is already reached calls back within this call, and later frames must not call
    // again.
    countdown.SetEndTimeAndStartCountdown(Now(), Now(), onEnd);
    EXPECT_EQ(ends, 2);
    RunFor(2);
    EXPECT_EQ(ends, 2);
}

} // namespace Testing
