/*
 * Keeps a list of texts with one chosen index, and shows them in a popup that exists while the
 * list is open. Show builds the popup under the root canvas, fills it from the templates, places
 * it and scrolls to the choice. A pick, a press on the blocker, the back key, new options and
 * disabling all end in Hide, which destroys it. _popup doubles as the open flag.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/core/Exceptions.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {

namespace {

constexpr int PopupSortingOrder = 30000;

/// A sheet over the whole screen and in front of every other canvas, out of reach of the dropdown's masks.
SceneObject& CreatePopup(const SceneObject& dropdown)
{
    const Canvas& root = Require(dropdown.GetComponentInParent<Canvas>(), "The dropdown's canvas").RootCanvas();
    SceneObject& popup = root.Object().CreateChild("DropdownPopup");
    popup.AddComponent<LayoutElement>().SetIgnoreLayout(true);
    RectTransform::Of(popup).Stretch();
    auto& canvas = popup.AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(PopupSortingOrder);
    return popup;
}

// Must be made before the list: as the earlier sibling it lies behind, and catches the presses
// that miss the list.
Button& CreateBlocker(SceneObject& popup)
{
    SceneObject& blocker = popup.CreateChild("Blocker");
    blocker.AddComponent<HitArea>().GetRectTransform().Stretch();
    return blocker.AddComponent<Button>();
}

} // namespace

void Dropdown::SetOptions(std::vector<std::string> options)
{
    // Open items hold indices into the old options, so they must go first.
    Hide();
    _options = std::move(options);
    SetValueWithoutNotify(0);
}

void Dropdown::SetValue(int index)
{
    const int previous = _value;
    SetValueWithoutNotify(index);
    // Compared after the range check, so going from NoChoice to an index out of range emits
    // nothing.
    if (_value != previous)
        OnValueChanged.Emit(_value);
}

void Dropdown::SetValueWithoutNotify(int index)
{
    // Keeps _value either NoChoice or a valid index, which RefreshCaption relies on. Without
    // options, 0 becomes NoChoice too.
    _value = index >= 0 && index < std::ssize(_options) ? index : NoChoice;
    RefreshCaption();
}

void Dropdown::Show()
{
    if (IsExpanded() || _options.empty() || !IsInteractable())
        return;
    _popup = &CreatePopup(Object());
    CreateBlocker(*_popup).OnClick.Add(this, &Dropdown::Hide);
    Runtime::Current().On(FramePhase::UiEvents).Add(this, &Dropdown::CloseOnBackKey);

    SceneObject& list = listTemplate.Instantiate(*_popup);
    ScrollView& scroll = Require(list.GetComponentInChildren<ScrollView>(), "The dropdown's scroll view");
    for (int index = 0; index < std::ssize(_options); ++index)
        AddItem(scroll.content->Object(), index);
    PlaceList(RectTransform::Of(list), scroll);
    // 1 is the top, hence the flip: index 1 of 5 options gives 1 - 0.25 = 0.75. This needs the
    // final size from PlaceList.
    scroll.SetNormalizedPosition(1, 1 - InverseLerp(0, float(_options.size() - 1), float(_value)));
}

void Dropdown::Hide()
{
    if (!IsExpanded())
        return;
    Runtime::Current().On(FramePhase::UiEvents).RemoveAll(this);
    // Cleared before Destroy, so IsExpanded is already false and a nested Hide returns at once.
    std::exchange(_popup, nullptr)->Destroy();
}

void Dropdown::OnPointerClick(PointerEventData& /*event*/)
{
    Show();
}

void Dropdown::OnEnable()
{
    Selectable::OnEnable();
    RefreshCaption();
}

void Dropdown::OnDisable()
{
    Hide();
    Selectable::OnDisable();
}

void Dropdown::AddItem(SceneObject& content, int index)
{
    SceneObject& item = itemTemplate.Instantiate(content);
    item.SetName("Option" + std::to_string(index));
    Require(item.GetComponentInChildren<Text>(), "The dropdown item's text").SetText(_options[index]);
    Toggle& toggle = Require(item.GetComponentInChildren<Toggle>(), "The dropdown item's toggle");
    toggle.SetIsOnWithoutNotify(index == _value);
    toggle.OnValueChanged.Add(this, [this, index] {
        // Closed first, so listeners of OnValueChanged find the dropdown collapsed.
        Hide();
        SetValue(index);
    });
}

void Dropdown::PlaceList(RectTransform& list, const ScrollView& scroll) const
{
    const Rect screen = RectTransform::Of(*_popup).GetRect();
    const auto corners = RectTransform::Of(Object()).WorldCorners();
    const Rect control = Rect::FromMinMax(Vector2(_popup->InverseTransformPoint(corners[0])),
                                          Vector2(_popup->InverseTransformPoint(corners[2])));
    list.SetInsetAndSize(0, control.X - screen.X, control.Width);
    // A trial height: after the layout pass, the part of it that the viewport does not take is the
    // list's own frame. With 720 and a viewport of 700 the frame is 20, so content of 200 wants
    // 220.
    list.SetInsetAndSize(1, 0, maxListHeight);
    LayoutRebuilder::ForceUpdateLayouts();

    const float frame = maxListHeight - scroll.Viewport().Size().y;
    const float wanted = std::min(scroll.content->Size().y + frame, maxListHeight);
    const float roomBelow = control.Y - screen.Y;
    const float roomAbove = screen.Max().y - control.Max().y;
    // Below is preferred, even when too short, unless there is more room above.
    if (wanted <= roomBelow || roomBelow >= roomAbove) {
        list.SetInsetAndSize(1, screen.Height - roomBelow, std::min(wanted, roomBelow));
        return;
    }
    const float height = std::min(wanted, roomAbove);
    // Vertical insets count from the screen's top. With 720 above the control and a height of 500,
    // the inset is 220 and the list ends at the control's upper edge.
    list.SetInsetAndSize(1, roomAbove - height, height);
}

void Dropdown::CloseOnBackKey()
{
    Input& input = Input::Instance();
    if (!IsExpanded() || !input.WasKeyPressed(BackKey))
        return;
    input.ConsumeKey(BackKey);
    Hide();
}

void Dropdown::RefreshCaption()
{
    if (captionText)
        captionText->SetText(_value == NoChoice ? "" : _options[_value]);
}

} // namespace Engine
