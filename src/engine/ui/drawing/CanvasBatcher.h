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

    static void Prefetch(std::span<const CanvasTree::Item> items, std::size_t index);
    void UpdateView(const Camera* camera);
    const GraphicGeometry& GeometryOf(Graphic& graphic, float alpha, const Rect& clip, bool masked);
    void Merge();
    /// How many vertices a graphic has a place for in the merged ones, the rest of them empty triangles.
    static int RoomFor(GraphicGeometry& geometry);
    /// The batches that the visible graphics make, from their rooms and runs.
    void Lay();
    bool FitsTheRooms() const;

    CanvasResources& _resources;
    Matrix4x4 _worldToScreen{0};
    int _viewVersion = 0;
    std::vector<const Graphic*> _visible;
    std::vector<std::uint64_t> _stamps;
    std::vector<std::uint64_t> _mergedStamps;
    /// Where each visible graphic's room begins, and how many vertices it holds.
    std::vector<int> _firsts;
    std::vector<int> _rooms;
    /// Each visible graphic's RunsStamp when the batches were laid.
    std::vector<std::uint64_t> _laidRuns;
    /// A build's runs from before it, to tell whether they changed.
    std::vector<GraphicGeometry::Run> _formerRuns;
    std::vector<CanvasVertex> _vertices;
    std::vector<CanvasVertex> _empty;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    VertexBuffer _buffer;
};

} // namespace Engine
