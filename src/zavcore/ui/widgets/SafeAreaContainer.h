#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Zavrinto::Core {

/// Pixels by which an interface may reach beyond the safe area.
struct SafeAreaMargins {
    int ModTop = 0;
    int ModLeft = 0;
    int ModBottom = 0;
    int ModRight = 0;
};

/// Keeps its rectangle, whose parent covers the screen, clear of notches and rounded corners.
class SafeAreaContainer : public Engine::Component {
public:
    /// When off, it spans the whole screen in that direction.
    bool applyX = true;
    bool applyY = true;

    /// Shared by all containers for this run.
    static SafeAreaMargins& Margins();

    /// `area` is in screen pixels.
    void ApplySafeArea(Engine::Rect area);

protected:
    void Start() override;
    void Update() override { ApplySafeArea(SafeArea()); }
    /// The platform's, widened by the margins and clipped to the screen.
    virtual Engine::Rect SafeArea() const;
};

} // namespace Zavrinto::Core
