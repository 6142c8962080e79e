#pragma once

#include "engine/math/Geometry.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Engine {

/// The keys that the game tells apart. Characters arrive as TextEvents instead.
enum class Key { Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, F1, Count };

/// A phone's back key, which a keyboard has as Escape.
inline constexpr Key BackKey = Key::Escape;

/// The mouse with its left button. Touches have the ids that the device gives them.
inline constexpr std::int64_t MousePointerId = -1;

/// Cancel lifts a pointer without a tap or a click, as when the window loses focus.
enum class PointerPhase { Down, Move, Up, Cancel };

/// Positions are pixels from the screen's lower left corner. The mouse also moves while it is up.
struct PointerEvent {
    PointerPhase Phase = PointerPhase::Move;
    Vector2 Position{0, 0};
    std::int64_t Id = MousePointerId;
};

/// At the mouse's position; positive is forward, away from the player.
struct WheelEvent {
    float Steps = 0;
};

/// A held key repeats by going down again.
struct KeyEvent {
    Key Code = Key::Escape;
    bool IsDown = true;
};

/// Typed or pasted UTF-8.
struct TextEvent {
    std::string Text;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent>;

} // namespace Engine
