/*
 * Keeps timed world lines and draws them through ImGui. The static Draw reaches the global
 * instance, whose constructor subscribes Show to the overlay's Gui signal and DropExpired to the
 * end of the frame.
 */
#include "engine/render/DebugLines.h"

#include "engine/render/Camera.h"
#include "engine/render/DebugOverlay.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

#include <imgui.h>

namespace Engine {

DebugLines::DebugLines()
{
    DebugOverlay::Instance().Gui.Add(this, &DebugLines::Show);
    Runtime::Current().On(FramePhase::EndOfFrame).Add(this, &DebugLines::DropExpired);
}

void DebugLines::Draw(Vector3 from, Vector3 to, Color color, float duration)
{
    Global<DebugLines>()._lines.push_back({from, to, color, Time::GameTime() + duration});
}

void DebugLines::Show() const
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    // Viewport y counts from the bottom and ImGui's from the top: on an 800 by 600 display, (0.25,
    // 0.75) becomes (200, 150).
    const auto onOverlay = [&](Vector3 viewport) { return ImVec2(viewport.x * size.x, (1 - viewport.y) * size.y); };
    for (const Line& line : _lines) {
        const Vector3 from = camera->WorldToViewportPoint(line.From);
        const Vector3 to = camera->WorldToViewportPoint(line.To);
        // A point behind the camera projects to a misleading place, so a line with either end
        // there is left out whole.
        if (from.z > 0 && to.z > 0)
            ImGui::GetBackgroundDrawList()->AddLine(onOverlay(from), onOverlay(to), line.Tint.Packed());
    }
}

void DebugLines::DropExpired()
{
    // With `<=`, a line of duration 0 drawn at time 5 goes at the end of that same frame.
    std::erase_if(_lines, [](const Line& line) { return line.ExpiresAt <= Time::GameTime(); });
}

} // namespace Engine
