#pragma once

#include "engine/math/Geometry.h"

#include <string>
#include <vector>

namespace Engine {

/// The keys that the game can tell apart. Letters are there for shortcuts: typing arrives as text.
enum class RawKey {
    Other,
    Escape, ///< also a phone's back key
    Return,
    Backspace,
    Delete,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    A,
    C,
    V,
    X,
    Backquote,
    F1
};

/// One thing that the player did to the window.
struct RawInputEvent {
    enum class Kind {
        PointerDown,
        PointerMove, ///< the mouse also moves while it is not pressed
        PointerUp,
        Wheel,
        KeyDown,
        KeyUp,
        Text
    };

    Kind Type = Kind::PointerMove;
    /// 0 for the mouse's left button and for the first finger; further fingers take the lowest free number.
    int Pointer = 0;
    /// In screen pixels from the lower left; for pointer and wheel events.
    Vector2 Position{0, 0};
    /// Steps forward, away from the player.
    float Wheel = 0;
    RawKey Key = RawKey::Other;
    bool Repeat = false;
    bool Shift = false;
    bool Control = false;
    /// UTF-8.
    std::string Text;
};

/// The queue between the window, or a test, and the input system.
namespace RawInput {

/// The developer overlay keeps what is aimed at its windows.
void Push(RawInputEvent event);
/// Everything pushed since the last call, the oldest first.
std::vector<RawInputEvent> Take();

/// The desktop's clipboard; a private one while there is no window.
std::string Clipboard();
void SetClipboard(const std::string& text);

} // namespace RawInput
} // namespace Engine
