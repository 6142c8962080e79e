/*
 * Passes each canvas sheet to a batcher of its canvas whenever a camera or the overlay collects
 * its draw calls. Batchers live on between frames, so that unchanged geometry can be used again,
 * and all share one set of resources. Clean-up waits for the Canvas phase.
 */
#include "engine/ui/drawing/CanvasRenderer.h"

#include "engine/render/Graphics.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiMaterials.h"

namespace Engine {

CanvasRenderer::CanvasRenderer()
{
    Runtime::Current().On(FramePhase::Canvas).Add(this, &CanvasRenderer::BeginFrame);
    Graphics::CollectingForCamera().Add(this, [this](Camera& camera, DrawList& list) { Collect(&camera, list); });
    Graphics::CollectingOverlay().Add(this, [this](DrawList& list) { Collect(nullptr, list); });
}

void CanvasRenderer::Collect(const Camera* camera, DrawList& list)
{
    if (!_resources.PlainMaterial)
        _resources.PlainMaterial = UiMaterials::Desaturation();
    _drewSinceCleanUp = true;

    auto& tree = Global<CanvasTree>();
    for (const CanvasTree::Sheet* sheet : tree.Refresh()) {
        // A null camera matches just the sheets without a view, which are the overlays.
        if (sheet->View == camera)
            BatcherOf(*sheet->Source).Collect(tree, *sheet, list);
    }
}

void CanvasRenderer::BeginFrame()
{
    if (!std::exchange(_drewSinceCleanUp, false))
        return;
    // Not done in Collect, since draw calls already handed out point into the batchers.
    _slots.remove_if([](const Slot& slot) { return !slot.Source; });
    _resources.Pages.DropIfCrowded();
}

CanvasBatcher& CanvasRenderer::BatcherOf(Canvas& canvas)
{
    const auto found = std::ranges::find_if(_slots, [&](const Slot& slot) { return slot.Source.Get() == &canvas; });
    // Adding to a list moves no other slot, so those pointers stay valid.
    return (found != _slots.end() ? *found : _slots.emplace_back(&canvas, CanvasBatcher(_resources))).Batcher;
}

} // namespace Engine
