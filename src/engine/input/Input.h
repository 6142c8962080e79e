#pragma once

#include "engine/core/Handle.h"
#include "engine/input/InputEvent.h"

#include <bitset>
#include <deque>
#include <optional>
#include <vector>

namespace Engine {

/// Takes the events of the window, or of a test, and turns them into the state of one frame. A Global.
/// Fingers, the mouse's included, are read from TouchInput.
class Input final : public Owner {
public:
    using Keystroke = std::variant<Key, std::string>;

    Input();

    static Input& Instance();

    /// Takes effect in the next Input phase. A press and its release never share a frame: the release waits.
    void Post(InputEvent event);

    bool IsKeyHeld(Key key) const { return _held[Bit(key)]; }
    bool WasKeyPressed(Key key) const { return _pressed[Bit(key)]; }
    bool WasKeyReleased(Key key) const { return _released[Bit(key)]; }
    /// Hides the rest of this press, its release included, from everyone else.
    void ConsumeKey(Key key);
    /// This frame's key presses, repeats and text, in the order they were typed.
    const std::vector<Keystroke>& Keystrokes() const { return _keystrokes; }

    /// Nothing until a mouse has moved.
    const std::optional<Vector2>& MousePosition() const { return _mousePosition; }
    float WheelSteps() const { return _wheelSteps; }

    /// The window shows an on-screen keyboard, where there is one, while somebody takes text.
    bool WantsText() const { return _textReceiver != nullptr; }
    void BeginTextInput(Owner& receiver) { _textReceiver = &receiver; }
    void EndTextInput(const Owner& receiver);

private:
    using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;

    static std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }

    void BeginFrame();
    bool MustWait(const InputEvent& event) const;
    void Apply(const PointerEvent& event);
    void Apply(const WheelEvent& event);
    void Apply(const KeyEvent& event);
    void Apply(const TextEvent& event);

    std::deque<InputEvent> _queue;
    std::vector<PointerEvent> _pointerEvents;
    std::vector<Keystroke> _keystrokes;
    KeySet _held;
    KeySet _pressed;
    KeySet _released;
    KeySet _consumed;
    std::optional<Vector2> _mousePosition;
    float _wheelSteps = 0;
    Handle<Owner> _textReceiver;
};

} // namespace Engine
