/*
 * Edits a UTF-8 string at a byte caret while the field is selected. OnSelect subscribes
 * ProcessKeyboard to the frame's UI events, which hands keys to Press and typed text to Type.
 * Their edits, like SetText, go through Replace, which updates text, caret and label before it
 * tells listeners. RefreshCaret then places the blinking caret and shifts the label to keep it
 * visible. OnDeselect ends the subscription, hides the caret and takes the shift back.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr float CaretWidth = 4;
constexpr double BlinkSeconds = 1;

// UTF-8 continuation bytes have the form 10xxxxxx. In the pair C3 A9, C3 starts the character and
// A9 does not.
bool StartsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// The cast matters where char is signed: bytes from 0x80 up would be negative and pass for control
// codes.
bool IsControlCode(char byte)
{
    return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t index)
{
    while (index > 0 && !StartsCharacter(text[--index])) {
    }
    return index;
}

std::size_t NextCharacter(std::string_view text, std::size_t index)
{
    // Stops at the end of the text, and returns an index already there unchanged.
    while (index < text.size() && ++index < text.size() && !StartsCharacter(text[index])) {
    }
    return index;
}

Image& CreateCaret(Text& label)
{
    auto& caret = label.Object().CreateChild("Caret").AddComponent<Image>();
    caret.SetRaycastTarget(false);
    caret.SetColor(label.GetColor());
    return caret;
}

} // namespace

void InputField::SetText(std::string text)
{
    if (text != _text)
        Replace(0, _text.size(), text);
}

void InputField::OnPointerDown(PointerEventData& event)
{
    Selectable::OnPointerDown(event);
    if (!_focused)
        return;
    if (const auto point = textComponent->GetRectTransform().ScreenToLocalPoint(event.Position))
        MoveCaret(textComponent->CaretIndexAt(*point));
}

void InputField::OnSelect()
{
    if (!IsInteractable() || !textComponent)
        return;
    _focused = true;
    RefreshLabel();
    MoveCaret(_text.size());
    Input::Instance().BeginTextInput(*this);
    // Before the services tick, so that a back key spent on leaving the field does not also close its dialog.
    Runtime::Current().On(FramePhase::UiEvents).Add(this, &InputField::ProcessKeyboard);
}

void InputField::OnDeselect()
{
    // OnDisable calls this as well, so a field without focus must leave here before touching the
    // input.
    if (!std::exchange(_focused, false))
        return;
    if (auto* input = TryGlobal<Input>())
        input->EndTextInput(*this);
    Runtime::Current().On(FramePhase::UiEvents).RemoveAll(this);
    if (_caret)
        _caret->SetEnabled(false);
    if (textComponent)
        Shift({0, 0});
}

void InputField::OnEnable()
{
    Selectable::OnEnable();
    RefreshLabel();
}

void InputField::OnDisable()
{
    OnDeselect();
    Selectable::OnDisable();
}

void InputField::ProcessKeyboard()
{
    if (!IsInteractable())
        Deselect();
    for (const Input::Keystroke& keystroke : Input::Instance().Keystrokes()) {
        // Enter or the back key may end the focus midway; the keystrokes after it are dropped.
        if (!_focused)
            break;
        if (const Key* key = std::get_if<Key>(&keystroke))
            Press(*key);
        else
            Type(std::get<std::string>(keystroke));
    }
    if (_focused)
        RefreshCaret();
}

void InputField::Press(Key key)
{
    switch (key) {
    case Key::Backspace: return Replace(PreviousCharacter(_text, _caretIndex), _caretIndex, "");
    case Key::Delete: return Replace(_caretIndex, NextCharacter(_text, _caretIndex), "");
    case Key::Left: return MoveCaret(PreviousCharacter(_text, _caretIndex));
    case Key::Right: return MoveCaret(NextCharacter(_text, _caretIndex));
    case Key::Home:
    case Key::Up: return MoveCaret(0);
    case Key::End:
    case Key::Down: return MoveCaret(_text.size());
    // Leaves the field before submitting, so a listener may select it again. The copy stays intact
    // if the listener sets the text.
    case Key::Enter: Deselect(); return OnSubmit.Emit(std::string(_text));
    case BackKey: Input::Instance().ConsumeKey(BackKey); return Deselect();
    default: return;
    }
}

void InputField::Type(std::string_view typed)
{
    std::string insertion(typed);
    std::erase_if(insertion, IsControlCode);
    if (characterLimit > 0) {
        std::size_t end = 0;
        // Each free place lets one more character in: with limit 5 and text "abc", typing "xyz"
        // keeps "xy". At or over the limit nothing is kept.
        for (auto count = std::ranges::count_if(_text, StartsCharacter); count < characterLimit; ++count)
            end = NextCharacter(insertion, end);
        insertion.resize(end);
    }
    Replace(_caretIndex, _caretIndex, insertion);
}

// Both indices must lie on character boundaries, with from not after to. Replace(1, 3, "a") turns
// "hello" into "halo" with the caret at 2.
void InputField::Replace(std::size_t from, std::size_t to, std::string_view insertion)
{
    if (from == to && insertion.empty())
        return;
    _text.replace(from, to - from, insertion);
    MoveCaret(from + insertion.size());
    RefreshLabel();
    // A copy, since a listener may set the text.
    OnValueChanged.Emit(std::string(_text));
}

void InputField::MoveCaret(std::size_t index)
{
    _caretIndex = std::min(index, _text.size());
    // Restarts the blink, so the caret shows for the first half second after a move.
    _blinkStart = Time::RealtimeSinceStartup();
}

void InputField::RefreshLabel()
{
    if (placeholder)
        placeholder->SetActive(_text.empty());
    if (!textComponent)
        return;
    textComponent->SetRichText(false);
    textComponent->SetWordWrap(wrap);
    textComponent->SetText(_text);
}

void InputField::RefreshCaret()
{
    if (!_caret)
        _caret = &CreateCaret(*textComponent);
    const Rect line = textComponent->CaretRect(_caretIndex);
    const Rect caret{line.X, line.Y, CaretWidth, line.Height};
    _caret->GetRectTransform().SetSizeDelta(caret.Size());
    _caret->Object().SetLocalPosition({caret.Center(), 0});
    _caret->SetEnabled(std::fmod(Time::RealtimeSinceStartup() - _blinkStart, BlinkSeconds) < BlinkSeconds / 2);
    KeepInView(caret);
}

void InputField::KeepInView(const Rect& caret)
{
    const Rect view = textComponent->GetRectTransform().GetRect();
    const Rect end = textComponent->CaretRect(_text.size());
    Vector2 shift{0, 0};
    // Each begins by giving back the room that deleted text has left at the end.
    if (wrap) {
        shift.y = Clamp(view.Min().y - end.Y, 0.0f, _shift.y);
        shift.y = Clamp(shift.y, view.Min().y - caret.Min().y, view.Max().y - caret.Max().y);
    } else {
        // Moves back towards 0, never further out: at shift -100, text that now ends at 350 in a
        // view up to 300 gives 300 - 350 - 4 = -54.
        shift.x = Clamp(view.Max().x - end.X - CaretWidth, _shift.x, 0.0f);
        // The bounds are the shifts that put the caret at either edge. With a view from 0 to 300
        // and a caret from 396 to 400 they are -396 and -100, so a shift of 0 becomes -100.
        shift.x = Clamp(shift.x, view.Min().x - caret.Min().x, view.Max().x - caret.Max().x);
    }
    Shift(shift);
}

void InputField::Shift(Vector2 shift)
{
    RectTransform& label = textComponent->GetRectTransform();
    // Adds just the difference, which keeps the label's own position and lets a shift of zero
    // restore it.
    label.SetAnchoredPosition(label.AnchoredPosition() + (shift - _shift));
    _shift = shift;
}

} // namespace Engine
