/*
 * Drives buttons, toggles, sliders, lists, text fields and dropdowns through simulated touches,
 * keys and wheel turns, and checks what they report. The fixture's Make functions build a control
 * on the shared canvas and attach listeners that raise the click count or append to the journal. A
 * test then acts through the hand, lets frames pass with Step or RunFor where layout, motion or
 * deferred destruction needs them, and compares counts, journal order and screen rectangles.
 */
#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/SliderInput.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "tests/engine/ui/ControlFixture.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

// Writes pointer events into a journal shared by several objects, so that their order across
// objects can be compared. The journal is held by reference and must outlive the component.
struct Recorder : Component, IPointerEnterHandler, IPointerExitHandler, IDragHandler, IEndDragHandler, IDropHandler {
    Recorder(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}

    // Tells a pointer that arrives while already pressed from one that merely hovers in.
    void OnPointerEnter(PointerEventData& event) override { Note(event.EligibleForClick ? "slid in" : "enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnDrop(PointerEventData&) override { Note("drop"); }
    void Note(const char* what) { journal.push_back(name + " " + what); }

    Journal& journal;
    std::string name;
};

ScrollView& MakeList(SceneObject& object)
{
    object.AddComponent<RectMask>();
    SceneObject& content = object.CreateChild("Content");
    // Rows ask for a width of 1 and rely on this to fill the list.
    content.AddComponent<VerticalLayoutGroup>().childForceExpandWidth = true;
    content.AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
    auto& scroll = object.AddComponent<ScrollView>();
    scroll.content = &RectTransform::Of(content);
    // Anchored and pivoted at the top edge, the content grows downwards as rows are added, and its
    // anchored y is the distance scrolled from the top.
    scroll.content->SetAnchors({0, 1}, {1, 1});
    scroll.content->SetPivot({0.5f, 1});
    scroll.content->SetOffsets({0, 0}, {0, 0});
    return scroll;
}

class ControlTest : public ControlFixture {
protected:
    Button& MakeButton(SceneObject& object)
    {
        auto& button = object.AddComponent<Button>();
        button.OnClick.Add(this, [this] { ++clicks; });
        return button;
    }

    /// 400 high, with rows of 100 that are buttons.
    ScrollView& MakeFilledList(int rows)
    {
        // Covers y 300 to 700, so row 0 starts out at 600 to 700 and row 3 at 300 to 400.
        ScrollView& scroll = MakeList(Box(canvas, {0, 300, 200, 400}));
        for (int row = 0; row < rows; ++row)
            MakeButton(Box(scroll.content->Object())).Object().AddComponent<LayoutElement>().SetFixedSize(1, 100);
        return scroll;
    }

    InputField& MakeField()
    {
        auto& field = Box(canvas, {0, 0, 200, 60}).AddComponent<InputField>();
        field.textComponent = &field.Object().CreateChild("Text").AddComponent<Text>();
        field.textComponent->GetRectTransform().Stretch();
        field.placeholder = &field.Object().CreateChild("Placeholder");
        return field;
    }

    Dropdown& MakeDropdown()
    {
        // Its top edge is at 20 + 60 = 80 with just 20 pixels beneath it, which leaves no room for
        // a list below.
        auto& dropdown = Box(canvas, {50, 20, 200, 60}).AddComponent<Dropdown>();
        dropdown.captionText = &dropdown.Object().CreateChild("Caption").AddComponent<Text>();
        dropdown.listTemplate = Template("List", [](SceneObject& root) { MakeList(root); });
        dropdown.itemTemplate = Template("Item", [](SceneObject& root) {
            root.AddComponent<Text>().SetRaycastTarget(true);
            root.AddComponent<LayoutElement>().SetFixedSize(1, 50);
            root.AddComponent<Toggle>();
        });
        dropdown.SetOptions({"Red", "Green", "Blue"});
        dropdown.OnValueChanged.Add(this, [this](int index) { journal.push_back(std::to_string(index)); });
        return dropdown;
    }

    // Presses the back key and asks whether the game still sees its release. False means that a
    // control used the key up.
    bool BackKeyReachesTheGame()
    {
        hand.PressBack();
        return Input::Instance().WasKeyReleased(BackKey);
    }

    int clicks = 0;
    Journal journal;
};

TEST_F(ControlTest, AButtonIsClickedThroughItsChildButNotWhenCoveredForbiddenOrLeft)
{
    Button& button = MakeButton(Box(canvas));
    // The inner box has no click handler, so the click has to travel up to the button.
    hand.Tap(Box(button.Object(), {10, 10, 20, 20}));
    EXPECT_EQ(clicks, 1);

    hand.Drag({50, 50}, {300, 50});
    // The cover is a later sibling, not a child of the button, so a tap that lands on it has no
    // button to travel up to.
    SceneObject& cover = Box(canvas);
    hand.Tap(button.Object());
    cover.Destroy();
    button.SetInteractable(false);
    Step();
    hand.Tap(button.Object());
    // Allowed again first, so that the group is the one thing left to forbid the next tap.
    button.SetInteractable(true);
    canvas.AddComponent<CanvasGroup>().SetInteractable(false);
    hand.Tap(button.Object());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlTest, AButtonMayBeDestroyedUnderThePointer)
{
    Button& button = MakeButton(Box(canvas));
    // Runs after the counting listener, so the click is counted before the button vanishes in the
    // middle of its own event.
    button.OnClick.Add(this, [&] { button.Object().DestroyImmediate(); });
    hand.Tap({50, 50});

    SceneObject& second = MakeButton(Box(canvas)).Object();
    hand.Press({50, 50});
    // Destroy takes effect with the Step, between press and release; the release must then cope
    // with a pressed object that is gone, and the count stays at 1.
    second.Destroy();
    Step();
    hand.Release({50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EventSystem::Current().CurrentSelected(), nullptr);
}

TEST_F(ControlTest, APressOutsideTheUiClearsTheSelectionAndIsTheWorlds)
{
    Button& button = MakeButton(Box(canvas));
    hand.Press({50, 50});
    // The finger belongs to the interface from its press on, so leaving the button neither makes
    // it a world finger nor drops the selection.
    hand.Move({300, 300});
    EXPECT_EQ(EventSystem::Current().CurrentSelected(), &button.Object());
    EXPECT_THAT(TouchInput::Instance().WorldFingers(), IsEmpty());
    hand.Release({300, 300});

    hand.Press({300, 300});
    EXPECT_EQ(EventSystem::Current().CurrentSelected(), nullptr);
    EXPECT_EQ(TouchInput::Instance().WorldFingers().size(), 1u);
}

TEST_F(ControlTest, AnEventCanBeForwardedToExactlyOneOfTheObjectsUnderAPoint)
{
    SceneObject& button = MakeButton(Box(canvas)).Object();
    SceneObject& icon = Box(button);
    EXPECT_THAT(EventSystem::Current().RaycastAll({50, 50}), ElementsAre(&icon, &button));

    PointerEventData event;
    // Execute calls handlers on the given object alone. Unlike a tap, it doesn't climb from the
    // icon to the button.
    EXPECT_FALSE(ExecuteEvents::Execute(&icon, &IPointerClickHandler::OnPointerClick, event));
    EXPECT_TRUE(ExecuteEvents::Execute(&button, &IPointerClickHandler::OnPointerClick, event));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlTest, AFingerIsDraggedFromOneObjectAndDroppedOnAnother)
{
    Box(canvas).AddComponent<Recorder>(journal, "a");
    Box(canvas, {200, 0, 100, 100}).AddComponent<Recorder>(journal, "b");
    hand.Press({50, 50}, 1);
    // Three pixels are too few to start a drag, so this move leaves no entry.
    hand.Move({53, 50}, 1);
    hand.Move({250, 50}, 1);
    hand.Release({250, 50}, 1);
    // Enter and exit come before the drag on the same move, which is why b still sees a pointer
    // that could click. The drop reaches b before a hears that its drag has ended.
    EXPECT_THAT(journal, ElementsAre("a enter", "a exit", "b slid in", "a drag", "b drop", "a end", "b exit"));
}

TEST_F(ControlTest, AToggleGroupReportsTheOldToggleFirstAndKeepsOneOn)
{
    auto& group = canvas.AddComponent<ToggleGroup>();
    const auto makeTab = [&](std::string name, float x) -> Toggle& {
        auto& tab = Box(canvas, {x, 0, 100, 100}).AddComponent<Toggle>();
        tab.SetGroup(&group);
        // The name is captured by value because the listener outlives makeTab's parameter.
        tab.OnValueChanged.Add(this, [this, name](bool on) { journal.push_back(name + (on ? " on" : " off")); });
        return tab;
    };
    Toggle& shop = makeTab("shop", 0);
    Toggle& cards = makeTab("cards", 100);

    shop.SetIsOn(true);
    hand.Tap(cards.Object());
    // Tapping the active toggle changes nothing while switching off is disallowed, so the journal
    // gains no entry.
    hand.Tap(cards.Object());
    EXPECT_EQ(group.ActiveToggle(), &cards);
    group.allowSwitchOff = true;
    hand.Tap(cards.Object());
    EXPECT_THAT(journal, ElementsAre("shop on", "shop off", "cards on", "cards off"));
}

TEST_F(ControlTest, ASliderStaysInItsRangeAndIsDraggedOnlyWithAnInput)
{
    auto& slider = Box(canvas, {0, 0, 200, 40}).AddComponent<Slider>();
    slider.fillRect = &RectTransform::Of(slider.Object().CreateChild("Fill"));
    slider.fillRect->Stretch();
    slider.SetMaxValue(10);
    // Clamped to 10 when set. Raising the maximum afterwards must not bring the 17 back.
    slider.SetValue(17);
    slider.SetMaxValue(40);
    hand.Tap({150, 20});
    EXPECT_EQ(slider.Value(), 10);
    // A value of 10 out of 40 fills a quarter of the 200 pixels.
    EXPECT_THAT(slider.fillRect->ScreenRect(), IsRect(0, 0, 50, 40));

    slider.Object().AddComponent<SliderInput>();
    // The drag ends far above the slider, but x alone counts: 150 / 200 * 40 = 30.
    hand.Drag({20, 20}, {150, 300});
    EXPECT_NEAR(slider.Value(), 30, 0.01);
}

TEST_F(ControlTest, DraggingAListScrollsItWithoutClickingItsRows)
{
    ScrollView& list = MakeFilledList(20);
    Step();
    // Row 3, pressed at 350, has moved to 580 to 680 by the end, so the finger is released over
    // the row it pressed. Without the drag that would be a click.
    hand.Drag({100, 350}, {100, 650});
    RunFor(1);
    EXPECT_NEAR(list.content->AnchoredPosition().y, 280, 1) << "all but the step that made it a drag";
    EXPECT_EQ(clicks, 0);

    hand.Flick({100, 350}, {100, 500});
    const float released = list.content->AnchoredPosition().y;
    RunFor(5);
    // The list coasts on after the release, then comes to a full stop with a velocity of exactly
    // zero.
    EXPECT_GT(list.content->AnchoredPosition().y, released + 150);
    EXPECT_EQ(list.Velocity(), Vector2(0));
}

TEST_F(ControlTest, AListStretchesPastItsEndAndSpringsBack)
{
    ScrollView& list = MakeFilledList(6);
    Step();
    hand.Drag({100, 690}, {100, 390});
    // The list is already at its top, so the pull of 300 pixels meets resistance and moves the
    // content by much less.
    EXPECT_THAT(-list.content->AnchoredPosition().y, testing::AllOf(testing::Gt(50), testing::Lt(150)));
    RunFor(1.5);
    EXPECT_NEAR(list.NormalizedPosition().y, 1, 0.001);
}

TEST_F(ControlTest, AListIsPositionedInTheFrameItWasFilledAndByTheWheel)
{
    ScrollView& list = MakeFilledList(10);
    std::vector<float> reported;
    list.OnValueChanged.Add(this, [&](Vector2 position) { reported.push_back(position.y); });
    // Axis 1 is vertical and 0 is the bottom. No frame has run since the rows were added, yet the
    // full range of 10 * 100 - 400 = 600 must already be known.
    list.SetNormalizedPosition(1, 0);
    EXPECT_FLOAT_EQ(list.content->AnchoredPosition().y, 600);
    Step(3);

    hand.Wheel({100, 500}, 1);
    EXPECT_FALSE(TouchInput::Instance().WheelPosition()) << "the world must not zoom behind a list";
    hand.Wheel({100, 500}, 50);
    // One notch moves 120 of the 600 pixels, hence 0.2, and 50 notches stop at the top. The idle
    // frames in between report nothing.
    EXPECT_THAT(reported, testing::Pointwise(testing::FloatNear(0.001f), {0.0f, 0.2f, 1.0f}));
}

TEST_F(ControlTest, AFieldEditsWholeCharactersUpToItsLimit)
{
    InputField& field = MakeField();
    field.characterLimit = 5;
    field.OnSubmit.Add(this, [&](const std::string& text) {
        // Clearing the field inside its own listener must not change the text that was handed
        // over.
        field.SetText("");
        journal.push_back(text);
    });
    hand.Type("unfocused");
    hand.Tap(field.Object());
    hand.Type("Grü\nße!");
    // The line break is dropped and the exclamation mark exceeds the limit. The limit counts
    // characters, not bytes: in UTF-8 these five take seven.
    EXPECT_EQ(field.textComponent->GetText(), "Grüße");
    EXPECT_FALSE(field.placeholder->IsActiveSelf());

    // With the caret as a bar: Grüß|e, then Grü|e, Gr|üe and Gr|e. Typing "ac" there completes
    // "Grace".
    for (const Key key : {Key::Left, Key::Backspace, Key::Left, Key::Delete})
        hand.PressKey(key);
    hand.Type("ac");
    hand.PressKey(Key::Enter);
    EXPECT_THAT(journal, ElementsAre("Grace"));
    EXPECT_TRUE(field.placeholder->IsActiveSelf());
    EXPECT_FALSE(Input::Instance().WantsText());
}

TEST_F(ControlTest, AFieldKeepsItsCaretInViewAndSpendsTheBackKeyOnLeaving)
{
    InputField& field = MakeField();
    hand.Tap(field.Object());
    hand.Type("Far more than fits into the field");
    // The text shifts left so that the caret stays at the field's right edge.
    EXPECT_NEAR(OnScreen(*field.Object().Find("Text/Caret")).Max().x, 200, 1);

    EXPECT_FALSE(BackKeyReachesTheGame());
    EXPECT_FALSE(field.IsFocused());
    // Losing focus undoes the shift, and the next back key is free for the game.
    EXPECT_THAT(OnScreen(field.textComponent->Object()), IsRect(0, 0, 200, 60));
    EXPECT_TRUE(BackKeyReachesTheGame());
}

TEST_F(ControlTest, ADropdownOpensWhereThereIsRoomAndReportsThePick)
{
    Dropdown& dropdown = MakeDropdown();
    // An index of -1 means no choice: the caption goes blank and the journal stays empty.
    dropdown.SetValueWithoutNotify(-1);
    EXPECT_EQ(dropdown.captionText->GetText(), "");

    hand.Tap(dropdown.Object());
    SceneObject& list = *canvas.Find("DropdownPopup/List(Clone)");
    // Opens upwards from the dropdown's top edge at 80, three options of 50 high.
    EXPECT_THAT(OnScreen(list), IsRect(50, 80, 200, 150));
    hand.Tap(*list.Find("Content/Option2"));
    // The value is 2 already, so this must not be reported a second time.
    dropdown.SetValue(2);
    EXPECT_THAT(journal, ElementsAre("2"));
    EXPECT_EQ(dropdown.captionText->GetText(), "Blue");
    EXPECT_EQ(canvas.Find("DropdownPopup"), nullptr);
}

TEST_F(ControlTest, ADropdownClosesWithoutAPick)
{
    Dropdown& dropdown = MakeDropdown();
    MakeButton(Box(canvas, {400, 400, 100, 100}));
    // Deactivating the dropdown comes last, since it could not be tapped open again afterwards.
    // The tapped button lies outside the list and must not be clicked by the tap that closes it.
    const std::function<void()> waysOut[] = {[&] { hand.Tap({450, 450}); },
                                             [&] { EXPECT_FALSE(BackKeyReachesTheGame()); },
                                             [&] { dropdown.Object().SetActive(false); }};
    for (const auto& leave : waysOut) {
        hand.Tap(dropdown.Object());
        ASSERT_TRUE(dropdown.IsExpanded());
        leave();
        Step();
        EXPECT_EQ(canvas.Find("DropdownPopup"), nullptr);
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(journal, IsEmpty());
}

} // namespace
} // namespace Testing
