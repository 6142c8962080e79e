/*
 * Queues events as they are posted and, once a frame, applies them in order to the key, text,
 * wheel and pointer state that the game reads. Pointer events and wheel steps then go on to
 * TouchInput, so its fingers match the same frame.
 */
#include "engine/input/Input.h"

#include "engine/input/TouchInput.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>

namespace Engine {

Input::Input()
{
    Runtime::Current().On(FramePhase::Input).Add(this, &Input::BeginFrame);
}

Input& Input::Instance()
{
    return Global<Input>();
}

void Input::Post(InputEvent event)
{
    _queue.push_back(std::move(event));
}

void Input::ConsumeKey(Key key)
{
    // Copied before _held is cleared: a key still down is swallowed until it comes up, while one
    // already up has nothing left to hide.
    _consumed[Bit(key)] = _held[Bit(key)];
    _held.reset(Bit(key));
    _pressed.reset(Bit(key));
    _released.reset(Bit(key));
}

void Input::EndTextInput(const Owner& receiver)
{
    // A late call from a former receiver must not end the input of the one that replaced it.
    if (_textReceiver == &receiver)
        _textReceiver = nullptr;
}

void Input::BeginFrame()
{
    // Has to be emptied before the loop, since MustWait reads it: last frame's press would hold
    // back its release again.
    _pointerEvents.clear();
    _keystrokes.clear();
    _pressed.reset();
    _released.reset();
    _wheelSteps = 0;

    // Stops at the first event that must wait, and those behind it wait too, which keeps the
    // order. A mouse's down, up, down takes three frames.
    while (!_queue.empty() && !MustWait(_queue.front())) {
        std::visit([this](const auto& event) { Apply(event); }, _queue.front());
        _queue.pop_front();
    }
    TouchInput::Instance().Advance(_pointerEvents, _wheelSteps, _mousePosition);
}

// However fast the player or slow the frame, every press and release is seen, and seen where it happened.
bool Input::MustWait(const InputEvent& event) const
{
    const auto* pointer = std::get_if<PointerEvent>(&event);
    return pointer && std::ranges::any_of(_pointerEvents, [&](const PointerEvent& earlier) {
               return earlier.Id == pointer->Id && earlier.Phase != PointerPhase::Move;
           });
}

void Input::Apply(const PointerEvent& event)
{
    if (event.Id == MousePointerId)
        _mousePosition = event.Position;
    _pointerEvents.push_back(event);
}

void Input::Apply(const WheelEvent& event)
{
    _wheelSteps += event.Steps;
}

void Input::Apply(const KeyEvent& event)
{
    const std::size_t bit = Bit(event.Code);
    if (_consumed[bit]) {
        // Repeats keep the key consumed; the release ends that and is itself hidden.
        _consumed[bit] = event.IsDown;
        return;
    }
    if (event.IsDown)
        _keystrokes.emplace_back(event.Code);
    // A repeat has added its keystroke above but is not a new press.
    if (event.IsDown == _held[bit])
        return;
    _held[bit] = event.IsDown;
    (event.IsDown ? _pressed : _released).set(bit);
}

void Input::Apply(const TextEvent& event)
{
    _keystrokes.emplace_back(event.Text);
}

} // namespace Engine
