#pragma once

#include "engine/core/Signal.h"
#include "engine/input/InputEvent.h"
#include "engine/render/DrawList.h"
#include "engine/render/VertexBuffer.h"

#include <deque>

struct ImGuiContext;

namespace Engine {

/// The Dear ImGui pass for developer tools, above everything else. A Global that costs nothing without listeners, and
/// takes clicks and keys whether or not frames are drawn.
class DebugOverlay final : public Owner {
public:
    DebugOverlay();
    ~DebugOverlay() override;

    static DebugOverlay& Instance();

    /// Once a frame: the place for ImGui calls. What a listener throws is logged.
    Signal<> Gui;

    /// True for an event that is aimed at one of its windows, and that the game must not see.
    bool Consume(const InputEvent& event);
    /// Whether one of its text fields is being typed in.
    bool WantsText() const;
    void CollectCalls(DrawList& list) const;

private:
    void CreateContext();
    void RunFrame();
    void BuildCalls();
    bool Covers(Vector2 point) const;
    bool Take(const PointerEvent& event);
    bool Take(const WheelEvent& event);
    bool Take(const KeyEvent& event);
    bool Take(const TextEvent& event);

    ImGuiContext* _context = nullptr;
    TexturePtr _font;
    MaterialPtr _material;
    std::deque<VertexBuffer> _buffers;
    std::vector<DrawCall> _calls;
    std::vector<Rect> _windows;
    /// ImGui sees one state a frame, so a press and its release wait here for frames of their own.
    std::deque<bool> _buttonStates;
    std::deque<Key> _keyPresses;
    Vector2 _pointer{-1, -1};
    bool _pointerCaptured = false;
    bool _isShown = false;
};

} // namespace Engine
