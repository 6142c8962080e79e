#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/drawing/CanvasBatcher.h"

#include <list>

namespace Engine {

/// Hands the canvases to the cameras and to the overlay. A Global, made by the first canvas. It works only when a
/// picture is drawn, so a run without drawing builds no mesh and rasterises no letter.
class CanvasRenderer final : public Owner {
public:
    CanvasRenderer();

    /// Adds the canvases that a camera shows, or with null the overlays. It needs no GL context.
    void Collect(const Camera* camera, DrawList& list);
    /// How often any graphic has been turned into triangles.
    std::uint64_t GeometryBuilds() const { return _resources.GeometryBuilds; }

private:
    struct Slot {
        Handle<Canvas> Source;
        CanvasBatcher Batcher;
    };

    void BeginFrame();
    CanvasBatcher& BatcherOf(Canvas& canvas);

    CanvasResources _resources;
    std::list<Slot> _slots;
    bool _drewSinceCleanUp = false;
};

} // namespace Engine
