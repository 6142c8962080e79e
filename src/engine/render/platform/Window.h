#pragma once

#include "engine/input/InputEvent.h"

#include <map>
#include <memory>

union SDL_Event;
struct SDL_Window;

namespace Engine {

class RenderTexture;

/// The game's window with its graphics context. It hands what the player does to Input. The MainLoop owns it.
class Window {
public:
    /// Throws DisplayException.
    Window(const std::string& title, Vector2Int size);
    ~Window();
    Window(const Window&) = delete;

    /// Handles the events that are waiting; when there are none, sleeps up to that long for one.
    void PumpEvents(int waitMilliseconds = 0);
    void Present(RenderTexture& picture);

    bool IsMinimized() const { return _minimized; }
    bool IsCloseRequested() const { return _closeRequested; }

private:
    /// Keeps SDL's video system up.
    struct Video {
        Video();
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void HandleKey(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event, PointerPhase phase);
    void PostMouse(PointerPhase phase, int x, int y);
    void PostPointer(const PointerEvent& event);
    void CancelPointers();
    void SyncScreenSize() const;
    void SyncTextInput() const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::map<std::int64_t, Vector2> _heldPointers;
    bool _minimized = false;
    bool _closeRequested = false;
};

} // namespace Engine
