#pragma once

#include "engine/core/Owner.h"

namespace Engine {

class RectTransform;

/// Runs the layout groups and fitters around whatever has changed, in each frame's Layout phase. A Global.
class LayoutRebuilder final : public Owner {
public:
    LayoutRebuilder();

    static void EnsureRunning();
    /// Brings every pending layout up to date now, so that sizes and positions can be read.
    static void ForceUpdateLayouts();
    /// The same, and lays out `rect` even if nothing has marked it.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);

private:
    void Flush();

    bool _flushing = false;
};

} // namespace Engine
