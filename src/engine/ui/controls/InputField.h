#pragma once

#include "engine/core/Signal.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/controls/Selectable.h"

#include <string>

namespace Engine {

class Image;
class Text;

/// A line of text that the player edits while it is selected. Enter submits it, and the back key only leaves it.
class InputField final : public Selectable {
public:
    /// Fills a masked parent, within which it is shifted to keep the caret in view.
    Handle<Text> textComponent;
    /// Optional: shown while the text is empty.
    Handle<SceneObject> placeholder;
    /// The most characters that the player may type; 0 is no limit.
    int characterLimit = 0;
    /// Wraps long text over several lines instead of scrolling sideways.
    bool wrap = false;

    /// After every real change, whether by the player or by SetText.
    Signal<const std::string&> OnValueChanged;
    Signal<const std::string&> OnSubmit;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    bool IsFocused() const { return _focused; }

    void OnPointerDown(PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessKeyboard();
    void Press(Key key);
    void Type(std::string_view typed);
    void Replace(std::size_t from, std::size_t to, std::string_view insertion);
    void MoveCaret(std::size_t index);
    void RefreshLabel();
    void RefreshCaret();
    void KeepInView(const Rect& caret);
    void Shift(Vector2 shift);

    std::string _text;
    /// A byte index, never inside a character.
    std::size_t _caretIndex = 0;
    Handle<Image> _caret;
    Vector2 _shift{0, 0};
    double _blinkStart = 0;
    bool _focused = false;
};

} // namespace Engine
