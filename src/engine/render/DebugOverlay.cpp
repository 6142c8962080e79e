/*
 * Runs one ImGui frame in each Layout phase and keeps its output as draw calls until CollectCalls
 * hands them to a list. Input arrives separately through Consume, which decides whether the
 * overlay takes an event by the window rectangles of the last frame run. Presses wait in queues
 * that RunFrame empties one step at a time. The ImGui context is made only once Gui has a
 * listener, so until then it is null and _isShown is false.
 */
#include "engine/render/DebugOverlay.h"

#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace Engine {

namespace {

// ImGui needs a time step above 0, so a frame that took no time counts as 0.0001 seconds.
constexpr float ShortestFrame = 1e-4f;

constexpr std::pair<ImGuiKey, Key> Keys[] = {
    {ImGuiKey_Escape, Key::Escape},       {ImGuiKey_Enter, Key::Enter},   {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Delete, Key::Delete}, {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},    {ImGuiKey_UpArrow, Key::Up},    {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_Home, Key::Home},           {ImGuiKey_End, Key::End},
};

/// ImGui counts y from the top.
Rect ToScreen(ImVec2 min, ImVec2 max)
{
    // The flip swaps the edges, so the lower one comes from max.y: at height 600, y from 100 to
    // 250 becomes 350 to 500.
    const float height = Screen::Size().y;
    return Rect::FromMinMax({min.x, height - max.y}, {max.x, height - min.y});
}

VertexBuffer NewBuffer()
{
    // Offsets are taken from ImDrawVert itself, so ImGui's vertices can be handed over without
    // conversion.
    return VertexBuffer(sizeof(ImDrawVert), {{VertexChannel::Position, 2, offsetof(ImDrawVert, pos)},
                                             {VertexChannel::Uv, 2, offsetof(ImDrawVert, uv)},
                                             {VertexChannel::Color, 4, offsetof(ImDrawVert, col)}});
}

} // namespace

DebugOverlay::DebugOverlay()
{
    Runtime::Current().On(FramePhase::Layout).Add(this, &DebugOverlay::RunFrame);
}

DebugOverlay::~DebugOverlay()
{
    if (_context)
        ImGui::DestroyContext(_context);
}

DebugOverlay& DebugOverlay::Instance()
{
    return Global<DebugOverlay>();
}

void DebugOverlay::CreateContext()
{
    _material = Material::Create("Unlit");
    _context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name, ImGui neither loads nor saves window positions.
    io.IniFilename = nullptr;
    // ImGui looks up its named keys in KeysDown through this map, so KeysDown can be indexed by
    // the engine's own key codes.
    for (const auto& [imguiKey, key] : Keys)
        io.KeyMap[imguiKey] = static_cast<int>(key);

    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    _font = Texture::Create(width, height, {.Format = TextureFormat::Alpha8});
    // Alpha8 takes one byte a pixel, so width times height is the full size. The pixels belong to
    // ImGui's font atlas and are not freed here.
    _font->SetPixels(0, 0, width, height, {pixels, static_cast<std::size_t>(width * height)});
    io.Fonts->SetTexID(_font.get());
}

void DebugOverlay::RunFrame()
{
    // Emptied before the listener check, so that once the last listener has gone nothing old is
    // drawn or catches clicks.
    _calls.clear();
    _windows.clear();
    if (!Gui.HasListeners()) {
        _isShown = false;
        return;
    }
    if (!_context)
        CreateContext();
    _isShown = true;

    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    io.DeltaTime = std::max(Time::UnscaledDeltaTime(), ShortestFrame);
    io.MousePos = {_pointer.x, Screen::Size().y - _pointer.y};
    // When nothing waits, MouseDown keeps its last state, so a held button stays down.
    if (!_buttonStates.empty()) {
        io.MouseDown[0] = _buttonStates.front();
        _buttonStates.pop_front();
    }
    // A key is down for one frame a press, since the window already repeats it.
    const bool keyWasDown = std::ranges::any_of(io.KeysDown, std::identity());
    std::ranges::fill(io.KeysDown, false);
    // ImGui notices a press only as a change from up to down, so a frame with all keys up comes
    // between two presses. Two waiting presses of one key give down, up, down over three frames.
    if (!keyWasDown && !_keyPresses.empty()) {
        io.KeysDown[static_cast<int>(_keyPresses.front())] = true;
        _keyPresses.pop_front();
    }

    ImGui::NewFrame();
    // A listener that throws may leave a Begin without its End; the recovery closes what is open,
    // so that Render can still finish the frame.
    if (!RunGuarded([&] { Gui.Emit(); }))
        ImGui::ErrorCheckEndFrameRecover(nullptr);
    ImGui::Render();
    for (const ImGuiWindow* window : _context->Windows) {
        // Windows that take no mouse input are left out, so clicks on them reach the game.
        if (window->Active && !window->Hidden && !(window->Flags & ImGuiWindowFlags_NoMouseInputs))
            _windows.push_back(ToScreen(window->OuterRectClipped.Min, window->OuterRectClipped.Max));
    }
    BuildCalls();
}

void DebugOverlay::BuildCalls()
{
    const ImDrawData& data = *ImGui::GetDrawData();
    // Turns y into height - y: at height 600, a vertex at 100 lands at 500.
    const Matrix4x4 flip = Trs({0, Screen::Size().y, 0}, NoRotation, {1, -1, 1});
    for (int index = 0; index < data.CmdListsCount; ++index) {
        const ImDrawList& list = *data.CmdLists[index];
        // Buffers are reused from frame to frame and added only when there are more lists than
        // before. Calls keep pointers to them, which adding to the end of a deque does not
        // disturb.
        VertexBuffer& buffer = index < std::ssize(_buffers) ? _buffers[index] : _buffers.emplace_back(NewBuffer());
        buffer.Set(std::span(list.VtxBuffer.Data, list.VtxBuffer.Size),
                   std::vector<std::uint32_t>(list.IdxBuffer.begin(), list.IdxBuffer.end()));
        for (const ImDrawCmd& command : list.CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            _calls.push_back({.Geometry = &buffer,
                              .FirstIndex = static_cast<int>(command.IdxOffset),
                              .IndexCount = static_cast<int>(command.ElemCount),
                              .Surface = _material.get(),
                              .MainTexture = _font.get(),
                              .Transform = flip,
                              .Scissor = ToScreen({clip.x, clip.y}, {clip.z, clip.w})});
        }
    }
}

void DebugOverlay::CollectCalls(DrawList& list) const
{
    // The highest sorting order puts these after draws with a lower one. All have distance 0, so
    // they tie and keep ImGui's own order.
    for (const DrawCall& call : _calls)
        list.AddInOrder(call, std::numeric_limits<int>::max());
}

bool DebugOverlay::WantsText() const
{
    // _isShown is set only after the context exists, so testing it first guards against a null
    // context.
    return _isShown && _context->IO.WantTextInput;
}

bool DebugOverlay::Covers(Vector2 point) const
{
    return std::ranges::any_of(_windows, [&](const Rect& window) { return window.Contains(point); });
}

bool DebugOverlay::Consume(const InputEvent& event)
{
    return std::visit([this](const auto& specific) { return Take(specific); }, event);
}

bool DebugOverlay::Take(const PointerEvent& event)
{
    // Moves only update the position, which RunFrame reads, while presses and releases are queued.
    // Who gets a drag is settled at the press: one that starts on a window is consumed until it
    // lifts, even outside the window.
    _pointer = event.Position;
    if (event.Phase == PointerPhase::Down)
        _pointerCaptured = Covers(event.Position);
    // A press elsewhere is shown too, so that a text field lets go of the keyboard.
    if (event.Phase != PointerPhase::Move && (_isShown || _pointerCaptured))
        _buttonStates.push_back(event.Phase == PointerPhase::Down);

    // The lift goes to whoever had the press, and the exchange ends the capture in the same step.
    const bool lifted = event.Phase == PointerPhase::Up || event.Phase == PointerPhase::Cancel;
    return lifted ? std::exchange(_pointerCaptured, false) : _pointerCaptured;
}

bool DebugOverlay::Take(const WheelEvent& event)
{
    if (!Covers(_pointer))
        return false;
    // Covers can be true only after a frame has run, so the context exists. Steps add up, since
    // several events may come between two frames.
    _context->IO.MouseWheel += event.Steps;
    return true;
}

bool DebugOverlay::Take(const KeyEvent& event)
{
    // Releases pass: the game ignores those of keys that it never saw go down.
    if (!WantsText() || !event.IsDown)
        return false;
    _keyPresses.push_back(event.Code);
    return true;
}

bool DebugOverlay::Take(const TextEvent& event)
{
    if (!WantsText())
        return false;
    _context->IO.AddInputCharactersUTF8(event.Text.c_str());
    return true;
}

} // namespace Engine
