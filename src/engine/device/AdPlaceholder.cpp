#include "engine/device/AdPlaceholder.h"

#include "engine/math/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

#include <cmath>

namespace Engine {
namespace {

constexpr int InFrontOfEverything = 30000;
constexpr Vector2 ReferenceResolution{1080, 1920};
constexpr float LabelWidth = 900;

Text& AddLabel(SceneObject& parent, std::string name, std::string text, float fontSize, float y)
{
    auto& label = parent.CreateChild(std::move(name)).AddComponent<Text>();
    // The box is half as tall again as the font: size 200 gives a height of 300.
    label.GetRectTransform().SetSizeDelta({LabelWidth, fontSize * 1.5f});
    label.GetRectTransform().SetAnchoredPosition({0, y});
    label.SetStyle({.FontSize = fontSize,
                    .Weight = FontWeight::Bold,
                    .Horizontal = HorizontalAlignment::Center,
                    .Vertical = VerticalAlignment::Middle});
    label.SetColor(Color::Hex(0xFFF6E0));
    label.SetText(std::move(text));
    return label;
}

Button& AddSkipButton(SceneObject& parent)
{
    Text& label = AddLabel(parent, "SkipAd", "Skip without reward", 44, -640);
    // Replaces the 900 by 66 box that AddLabel gives for this font size, making a taller area to
    // tap.
    label.GetRectTransform().SetSizeDelta({600, 140});
    label.SetColor(Color::Hex(0x9FC3E8));
    // The button has no image of its own, so the text itself must catch the tap.
    label.SetRaycastTarget(true);
    return label.Object().AddComponent<Button>();
}

} // namespace

AdPlaceholder& AdPlaceholder::Create()
{
    SceneObject& root = SceneObject::Create("AdPlaceholder");
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetRenderMode(RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(InFrontOfEverything);
    root.AddComponent<CanvasScaler>().ScaleWithScreenSize(ReferenceResolution, ScreenMatchMode::Expand);

    auto& backdrop = root.CreateChild("Backdrop").AddComponent<Image>();
    backdrop.GetRectTransform().Stretch();
    backdrop.SetColor(Color::Hex(0x1F3350));

    auto& placeholder = root.AddComponent<AdPlaceholder>();
    AddLabel(root, "Picture", "🎬", 260, 380);
    AddLabel(root, "Title", "A short break", 84, 100);
    AddLabel(root, "Caption", "Your reward arrives in", 48, -20);
    placeholder._countdown = &AddLabel(root, "Countdown", "", 200, -210);
    AddSkipButton(root).OnClick.Add(&placeholder, [&placeholder] { placeholder.SkipRequested.Emit(); });
    return placeholder;
}

void AdPlaceholder::ShowSecondsLeft(double seconds)
{
    // Rounding up shows 2.1 as 3 and keeps 1 on screen through the last second. AdLibrary closes
    // at 0 without passing it on.
    _countdown->SetText(std::to_string(SaturatingCast<int>(std::ceil(seconds))));
}

} // namespace Engine
