#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/VertexBuffer.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/drawing/GraphicGeometry.h"
#include "engine/ui/drawing/SpritePages.h"

namespace Engine {

/// What the batchers of all canvases have in common.
struct CanvasResources {
    SpritePages Pages;
    MaterialPtr PlainMaterial;
    /// Counts every piece of geometry built and every view changed, which gives each a stamp of its own.
    std::uint64_t GeometryBuilds = 0;
    int ViewChanges = 0;
};

/// Turns one sheet into as few draw calls as its order allows. Only graphics that have changed are built again, and
/// while none has, nothing is sent to the device. The CanvasRenderer owns it.
class CanvasBatcher {
public:
    explicit CanvasBatcher(CanvasResources& resources);

    /// The calls point into this batcher, and are valid until it is asked again.
    void Collect(const CanvasTree& tree, const CanvasTree::Sheet& sheet, DrawList& list);

private:
    struct Batch {
        TexturePtr Page;
        MaterialPtr Surface;
        int FirstVertex = 0;
        int VertexCount = 0;

        bool operator==(const Batch&) const = default;
    };

    void UpdateView(const Camera* camera);
    const GraphicGeometry& GeometryOf(Graphic& graphic, float alpha, const Rect& clip);
    void Merge();
    /// Where each visible graphic's vertices begin, and the batches they make, in the order given.
    void Lay(std::vector<int>& firsts, std::vector<Batch>& batches) const;
    /// Whether each visible graphic has as many vertices as its place in the merged ones.
    bool HasOwnVertexCounts() const;

    CanvasResources& _resources;
    Matrix4x4 _worldToScreen{0};
    int _viewVersion = 0;
    std::vector<const Graphic*> _visible;
    std::vector<std::uint64_t> _stamps;
    std::vector<std::uint64_t> _mergedStamps;
    std::vector<CanvasVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    std::vector<int> _firsts;
    std::vector<Batch> _nextBatches;
    std::vector<int> _nextFirsts;
    VertexBuffer _buffer;
};

} // namespace Engine
