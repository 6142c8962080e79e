/*
 * Builds the controls that hold a value: bars, switches, toggles, tabs, text fields and dropdowns.
 * Widget passes a builder its component, and the look that is returned uses Into to fill the
 * component's fields with the parts it is made of. The two states of a switch or tab are built as
 * separate objects, and the component is given both. Checkbox and Tab get their sound from
 * AddToggleSound, while Switch gets its own through Clickable.
 */
#include "content/theme/Controls.h"

#include "content/sounds/Sounds.h"
#include "content/theme/Elements.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "game/ui/widgets/DefaultProgressBar.h"
#include "game/ui/widgets/ToggleButton.h"
#include "modules/audio/AudioEvent.h"

namespace Zavrinto::Content {

using namespace Engine;

namespace {

constexpr Theme::SurfaceStyle FieldStyle{.Radius = 28, .Rim = 5, .RimColor = Theme::Tan};

void AddToggleSound(Toggle& toggle)
{
    auto& sound = toggle.Object().AddComponent<Modules::AudioEvent>();
    sound.onTapSound = Sounds().Sfx_TabTap;
    sound.toggle = &toggle;
}

Element SwitchFace(Color color, Vector2 knobSide)
{
    const Element knob = Shape({.Radius = Theme::FullRadius, .Lip = 5, .Shadow = 6}).Named("Knob").Size(68);
    // The knob is pinned 8 from its side. In the Switch's height of 84, a knob of 68 leaves 8
    // above and below as well.
    return Shape(Theme::Pill(color)).Fill().Add(knob.Pin(knobSide, {knobSide == Anchor::Left ? 8 : -8, 0}));
}

Element ChoiceItem()
{
    return Widget<Toggle>([](Toggle& toggle) {
        // Fill takes the backing out of the row's layout, so the label alone is laid out. The row
        // has no graphic of its own, so Touchable gives it a HitArea.
        return Row(Shape(Theme::Flat(Theme::Sand, Theme::SmallRadius)).Fill().Into(toggle.onObject),
                   Label().Align(Anchor::Left).Grow())
            .Padding(Theme::Gap, 0)
            .Height(100)
            .Touchable();
    });
}

} // namespace

Element Bar(Color color, float height)
{
    const auto showFill = [](Image& image) { image.SetType(ImageType::Filled); };
    const Element fill = Shape({.Fill = color, .Radius = Theme::FullRadius, .Gloss = true}).Edit<Image>(showFill);
    // Sizes follow the height: 50 gives a font of 33 and a fill inset of 5. The label is added
    // after the fill, to be drawn over it.
    const Element label =
        Label().FontSize(height * 0.66f).Outlined(Theme::Ink.Shaded(0.7f)).Fill(Theme::SmallGap, 0, Theme::SmallGap, 2);
    return Widget<Slider>([=](Slider& slider) {
        return Shape(Theme::Track)
            .Named("Bar")
            .Height(height)
            .Grow()
            .Add(fill.Named("Fill").Fill(height / 10).Into(slider.fillImage), label);
    });
}

Element ProgressBar(Color color, float height)
{
    return Widget<Game::DefaultProgressBar>([=](Game::DefaultProgressBar& bar) {
        // Bar brings the slider and the label, which Into then finds for the outer widget.
        return Bar(color, height).Named("ProgressBar").Into(bar.slider).Into(bar.textComponent);
    });
}

Element Switch()
{
    return Widget<Game::ToggleButton>([](Game::ToggleButton& button) {
        // On starts hidden, so a new switch shows Off. The margin of 18 makes a height of 84 into
        // 120 to the touch.
        return Clickable(Node(SwitchFace(Theme::Grey, Anchor::Left).Named("Off").Into(button.toggleOffObject),
                              SwitchFace(Theme::Green, Anchor::Right).Named("On").Hidden().Into(button.toggleOnObject)))
            .Named("Switch")
            .Size(160, 84)
            .Touchable(18);
    });
}

Element Checkbox()
{
    return Widget<Toggle>([](Toggle& toggle) {
        return Stack(Icon(Shapes::Check(), 56).Colored(Theme::Green).Into(toggle.onObject))
            .Named("Checkbox")
            .Background(FieldStyle)
            .Size(88)
            .Touchable(16)
            .Edit<Toggle>(AddToggleSound);
    });
}

Element Tab(std::string_view key)
{
    // The key is copied, since the view may be gone by the time the tab is built.
    return Widget<Toggle>([key = std::string(key)](Toggle& toggle) {
        return Stack(Shape(Theme::Flat(Theme::Tan, 26)).Named("Off").Fill().Into(toggle.offObject),
                     Shape(Theme::Chunky(Theme::Blue, 26)).Named("On").Fill().Into(toggle.onObject),
                     Label(key).Outlined(Theme::Ink))
            .Named("Tab")
            .Padding(Theme::SmallGap, 0, Theme::SmallGap, 8)
            .Height(104)
            .EqualWidth()
            .Touchable(8)
            .Edit<Toggle>(AddToggleSound);
    });
}

void GroupToggles(SceneObject& object)
{
    // An existing group is reused, so this can run again after more toggles are added. Inactive
    // ones are included.
    auto& group = object.GetOrAddComponent<ToggleGroup>();
    for (Toggle* toggle : object.GetComponentsInChildren<Toggle>(Inactive::Include))
        toggle->SetGroup(&group);
}

Element EmptyTabs()
{
    return Row().Named("Tabs").Background(Theme::Well).Padding(10).Gap(10).Grow();
}

Element TextField(std::string_view placeholderKey)
{
    // Typed text may run past its own rect; the clipped TextArea around it hides what sticks out.
    const auto showAll = [](Text& text) {
        text.SetMinFontSize(0);
        text.SetOverflow(TextOverflow::Overflow);
    };
    return Widget<InputField>([=, key = std::string(placeholderKey)](InputField& field) {
        const Element placeholder = Label(key).Named("Placeholder").TextColor(Theme::Tan).Align(Anchor::Left).Fill();
        // Verbatim keeps tags that the player types as plain characters.
        const Element text = Label().Named("Text").Verbatim().Edit<Text>(showAll).Align(Anchor::Left).Fill();
        return Node(Node(placeholder.Into(field.placeholder), text.Into(field.textComponent))
                        .Named("TextArea")
                        .Clipped()
                        .Fill(28, 8, 28, 8))
            .Named("TextField")
            .Background(FieldStyle)
            .Height(Theme::TouchSize)
            .Grow();
    });
}

Element ChoiceField()
{
    return Widget<Dropdown>([](Dropdown& dropdown) {
        dropdown.itemTemplate = MakeTemplate("Choice", ChoiceItem());
        // Fill(5) equals the rim of FieldStyle, which keeps the list inside it.
        dropdown.listTemplate = MakeTemplate(
            "Choices", Element("Choices").Background(FieldStyle).Add(ScrollList(Column().Gap(0).Padding(6)).Fill(5)));
        return Row(Label().Align(Anchor::Left).Grow().Into(dropdown.captionText),
                   Icon(Shapes::Chevron(), 44).Colored(Theme::SoftInk).Rotated(180))
            .Named("ChoiceField")
            .Background(FieldStyle)
            .Padding(28, 0)
            .Height(Theme::TouchSize);
    });
}

} // namespace Zavrinto::Content
