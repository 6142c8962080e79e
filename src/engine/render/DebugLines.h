#pragma once

#include "engine/core/Owner.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <vector>

namespace Engine {

/// Lines in the world for a developer's eyes, shown on the debug overlay as the main camera sees them. A Global.
class DebugLines final : public Owner {
public:
    struct Line {
        Vector3 From;
        Vector3 To;
        Color Tint;
        double ExpiresAt = 0;
    };

    DebugLines();

    /// Stays for `duration` game seconds, and at least for this frame.
    static void Draw(Vector3 from, Vector3 to, Color color = Colors::White, float duration = 0);
    const std::vector<Line>& Lines() const { return _lines; }

private:
    void Show() const;
    void DropExpired();

    std::vector<Line> _lines;
};

} // namespace Engine
