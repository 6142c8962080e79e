#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/RenderTypes.h"

#include <span>
#include <tuple>
#include <vector>

namespace Engine {

/// Nested shape masks: Push draws a mask's shape from `Depth` to `Depth` + 1, Inside draws only where the depth is
/// `Depth`, and Pop draws the shape again to undo its Push. Push and Pop leave no colour; their shader discards what is
/// outside the shape.
struct StencilMask {
    enum class Step { None, Push, Inside, Pop };

    Step Use = Step::None;
    int Depth = 0;

    bool operator==(const StencilMask&) const = default;
};

/// A range of triangles with what is needed to draw it. What it points to must last until the pass is drawn.
struct DrawCall {
    const VertexBuffer* Geometry = nullptr;
    int FirstIndex = 0;
    int IndexCount = 0;
    const Material* Surface = nullptr;
    /// Overrides "_MainTex".
    Texture* MainTexture = nullptr;
    const MaterialPropertyBlock* Properties = nullptr;
    /// To the world; in the overlay, to screen pixels.
    Matrix4x4 Transform{1};
    /// In the target's pixels, from the lower left.
    std::optional<Rect> Scissor;
    StencilMask Mask;
    /// When not empty, one copy is drawn with each of these in place of Transform.
    std::span<const Matrix4x4> Instances;
    /// Not 0: calls with the same one have the same instances and the same tints for them.
    std::uint64_t InstancesVersion = 0;
    bool ReceiveShadows = false;
};

/// What one pass draws: the opaque calls by queue and from front to back, then the others by sorting order, by queue
/// and from back to front. Calls that tie keep the order in which they were added.
class DrawList {
public:
    struct Entry {
        DrawCall Call;
        int Queue = 0;
        int SortingOrder = 0;
        float Distance = 0;
    };

    /// In its material's queue. `distance` is from the camera, along its view.
    void Add(const DrawCall& call, int sortingOrder = 0, float distance = 0);
    /// In the transparent queue whatever its material's, so that a canvas's batches stay in order.
    void AddInOrder(const DrawCall& call, int sortingOrder = 0, float distance = 0);

    void Sort();
    void Clear() { _entries.clear(); }
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    /// What the order goes by, then the entry's place, which keeps ties in the order they were added.
    using SortKey = std::tuple<int, int, int, float, std::size_t>;

    void Append(const Entry& entry);

    std::vector<Entry> _entries;
    /// Sort's working storage, kept so that a list that is filled again every frame sorts without allocating.
    std::vector<SortKey> _keys;
    std::vector<Entry> _sorted;
};

} // namespace Engine
