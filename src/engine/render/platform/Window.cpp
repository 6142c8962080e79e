/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL events into game input. PumpEvents
 * drains the event queue into Handle, which sets the minimised and close flags that the main loop
 * reads, or converts the event and passes it to Post, where the debug overlay may take it before
 * Input does. Pointer positions are mapped to screen pixels with y pointing up. Pointers that are
 * down are remembered in _heldPointers, so that losing the focus or being hidden can cancel them.
 */
#include "engine/render/platform/Window.h"

#include "engine/input/Input.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/platform/MainLoop.h"
#include "engine/runtime/Runtime.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace Engine {

namespace {

constexpr int TitleBarHeight = 40;

// HandleKey looks codes up here and posts no key event for others. Both Enter keys give the same
// game key.
constexpr std::pair<SDL_Keycode, Key> Keys[] = {
    {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, BackKey}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},  {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},  {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},        {SDLK_F1, Key::F1},
};

[[noreturn]] void Fail(std::string_view what, std::string_view reason)
{
    throw DisplayException(fmt::format("{} ({}). To run without a window, pass --headless.", what, reason));
}

/// Without a display SDL falls back on drivers that show nothing; those count only when asked for by name.
bool HasRealDisplay()
{
    // The name is null until the video system is up, so this has to come after SDL_InitSubSystem.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

Vector2Int FitToDesktop(Vector2Int size)
{
    SDL_Rect desktop;
    const bool offscreen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    if (offscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0 || (size.x <= desktop.w && size.y <= desktop.h))
        return size;
    // The tighter side sets the scale for both: 540 by 960 on a usable 1366 by 728 leaves 688 of
    // height, so the factor is about 0.717 and the window 387 by 688.
    const Vector2 room = Vector2(desktop.w, desktop.h - TitleBarHeight) / Vector2(size);
    return glm::max(glm::round(Vector2(size) * std::min(room.x, room.y)), 1.0f);
}

void Post(InputEvent event)
{
    auto* overlay = TryGlobal<DebugOverlay>();
    if (!overlay || !overlay->Consume(event))
        Input::Instance().Post(std::move(event));
}

void Paste()
{
    // SDL allocates the text, so SDL_free must release it.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    if (text && *text)
        Post(TextEvent{text.get()});
}

} // namespace

Window::Video::Video()
{
    // Hints go before the initialisation. With this one SDL installs no handlers for SIGINT and
    // SIGTERM, which MainLoop handles itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise a touch would arrive twice, as a finger and as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("There is no display to open a window on", SDL_GetError());
    if (!HasRealDisplay()) {
        // The destructor does not run for a constructor that throws.
        SDL_Quit();
        Fail("There is no display to open a window on", "neither X11 nor Wayland answers");
    }
}

Window::Video::~Video()
{
    // _video is declared first in Window, so this runs after the context and the window are
    // destroyed.
    SDL_Quit();
}

Window::Window(const std::string& title, Vector2Int size)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext)
{
    Gl::Context::Instance().Close();
    // SDL reads these attributes when it creates the window and the context, so they are set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The window only receives a finished colour picture in Present, so it needs no depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    size = FitToDesktop(size);
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window)
        Fail("The window could not be opened", SDL_GetError());
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context)
        Fail("The display has no OpenGL ES 3", SDL_GetError());

    Gl::Context::Instance().Adopt();
    // Waiting for the display would halve the rate of a rasteriser that just misses it.
    SDL_GL_SetSwapInterval(Gl::Context::Instance().IsSoftware() ? 0 : 1);
    SyncScreenSize();
}

Window::~Window()
{
    // Runs before the members are destroyed, so the SDL context still exists here.
    if (auto* context = TryGlobal<Gl::Context>())
        context->Close();
}

void Window::PumpEvents(int waitMilliseconds)
{
    SyncTextInput();
    SDL_Event event;
    // The wait takes one event; the loop below takes the rest without waiting.
    if (waitMilliseconds > 0 && SDL_WaitEventTimeout(&event, waitMilliseconds))
        Handle(event);
    while (SDL_PollEvent(&event))
        Handle(event);
}

void Window::Present(RenderTexture& picture)
{
    picture.BindAsTarget();
    // Only the draw side moves to the window; the read side stays bound for the blit.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, picture.Width(), picture.Height(), 0, 0, picture.Width(), picture.Height(),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SDL_GL_SwapWindow(_window.get());
}

void Window::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: _closeRequested = true; break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
    case SDL_MOUSEMOTION: PostMouse(PointerPhase::Move, event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            PostMouse(event.button.state == SDL_PRESSED ? PointerPhase::Down : PointerPhase::Up, event.button.x,
                      event.button.y);
        break;
    case SDL_MOUSEWHEEL: Post(WheelEvent{event.wheel.preciseY}); break;
    case SDL_FINGERDOWN: HandleFinger(event, PointerPhase::Down); break;
    case SDL_FINGERMOTION: HandleFinger(event, PointerPhase::Move); break;
    case SDL_FINGERUP: HandleFinger(event, PointerPhase::Up); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event); break;
    case SDL_TEXTINPUT: Post(TextEvent{event.text.text}); break;
    default: break;
    }
}

void Window::HandleWindowEvent(int kind)
{
    switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        _minimized = true;
        // The release may never reach a hidden window, so held pointers end here.
        CancelPointers();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_FOCUS_GAINED: _minimized = false; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: CancelPointers(); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: SyncScreenSize(); break;
    case SDL_WINDOWEVENT_CLOSE: _closeRequested = true; break;
    default: break;
    }
}

void Window::HandleKey(const SDL_Event& event)
{
    const SDL_Keysym key = event.key.keysym;
    const bool isDown = event.type == SDL_KEYDOWN;
    if (isDown && key.sym == SDLK_v && (key.mod & KMOD_CTRL))
        Paste();
    for (const auto& [code, gameKey] : Keys) {
        if (code == key.sym)
            Post(KeyEvent{gameKey, isDown});
    }
}

// SDL gives finger positions from 0 to 1 with y pointing down: (0.25, 0.25) on a screen of 540 by
// 960 becomes (135, 720).
void Window::HandleFinger(const SDL_Event& event, PointerPhase phase)
{
    // A touchpad also reports its fingers, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
        PostPointer({phase, Vector2(event.tfinger.x, 1 - event.tfinger.y) * Screen::Size(), event.tfinger.fingerId});
}

void Window::PostMouse(PointerPhase phase, int x, int y)
{
    Vector2Int size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    // Mouse positions are in window units from the top left. In a 540 by 960 window, (0, 0)
    // becomes (0.5, 959.5), and with a screen of 1080 by 1920 pixels it ends as (1, 1919).
    const Vector2 pixelCenter = Vector2(x, size.y - 1 - y) + 0.5f;
    PostPointer({phase, pixelCenter / Vector2(size) * Screen::Size(), MousePointerId});
}

void Window::PostPointer(const PointerEvent& event)
{
    // A move without a press, such as a hovering mouse, is posted but not remembered, so
    // CancelPointers leaves it out.
    if (event.Phase == PointerPhase::Up)
        _heldPointers.erase(event.Id);
    else if (event.Phase == PointerPhase::Down || _heldPointers.contains(event.Id))
        _heldPointers[event.Id] = event.Position;
    Post(event);
}

void Window::CancelPointers()
{
    // The map is emptied before posting, so a second call posts nothing.
    for (const auto& [id, position] : std::exchange(_heldPointers, {}))
        Post(PointerEvent{PointerPhase::Cancel, position, id});
}

void Window::SyncScreenSize() const
{
    Vector2Int size;
    // In pixels, which on a high-density display can be more than the window units of
    // SDL_GetWindowSize.
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    Screen::SetSize(size.x, size.y);
}

void Window::SyncTextInput() const
{
    const auto* overlay = TryGlobal<DebugOverlay>();
    const bool wanted = Input::Instance().WantsText() || (overlay && overlay->WantsText());
    if (wanted && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    // With a real keyboard it stays on, so that nothing typed right after a click is lost.
    else if (!wanted && SDL_IsTextInputActive() && SDL_HasScreenKeyboardSupport())
        SDL_StopTextInput();
}

} // namespace Engine
