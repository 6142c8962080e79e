#pragma once

#include "engine/render/RenderTypes.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

class SpritePages;

/// What the UI shaders read.
struct CanvasVertex {
    /// Pixels of the target, and depth from -1 to 1.
    Vector3 Position;
    std::uint32_t Color = 0;
    /// On the page, then within the sprite.
    Vector4 Uv;
    /// The mesh's Uv1 and Uv2.
    Vector4 ExtraUv;
    /// A factor and an offset for the texture's alpha, which is how a letter gets its edge; desaturation; highlight.
    Vector4 Shading;
};

/// A graphic's mesh as triangles on the screen, cut to its mask. Its graphic owns it.
struct GraphicGeometry {
    /// Everything that the triangles follow from.
    struct Inputs {
        int MeshVersion = -1;
        std::uint32_t PoseVersion = 0;
        int ViewVersion = 0;
        int PageGeneration = 0;
        Rect Clip;
        /// Whether the clip is a mask's, which cuts triangles. The screen's only hides a graphic wholly beyond it,
        /// since the device cuts at the screen's edges anyway.
        bool Masked = false;
        Color Tint;
        float Desaturation = 0;
        float Highlight = 0;
        /// Null when it can share the plain material.
        const Material* OwnMaterial = nullptr;

        bool operator==(const Inputs&) const = default;
    };

    /// Consecutive vertices with one texture, which is null where the material brings its own.
    struct Run {
        TexturePtr Page;
        int VertexCount = 0;

        bool operator==(const Run&) const = default;
    };

    void Build(const VertexHelper& mesh, const Sprite* mainSprite, const Matrix4x4& toScreen, SpritePages& pages);
    /// Places the triangles again instead of building them, where nothing but the pose or the view has changed, the
    /// projection is flat, and the graphic lies wholly inside its mask before and after (or, without one, at least
    /// partly on the screen), or wholly outside with no triangles, and no sprite would be packed at another size.
    /// False, changing nothing, where that can't be.
    bool Transform(const Inputs& inputs, const Matrix4x4& toScreen, const VertexHelper& mesh, const Sprite* mainSprite);

    Inputs From;
    /// Differs between any two builds of any graphics.
    std::uint64_t Stamp = 0;
    std::vector<CanvasVertex> Vertices;
    std::vector<Run> Runs;
    /// The stamp of the build that gave it these runs and its own material, which the builds since have kept.
    std::uint64_t RunsStamp = 0;
    /// How many vertices its canvas keeps a place for, which is at least as many as it has.
    int Room = 0;
    /// Whether all triangles came through whole, and the bounds of the mesh's own corners.
    bool Whole = false;
    /// Whether some triangle shows a picture that is packed smaller where it is drawn smaller.
    bool PackedBySize = false;
    Vector3 LocalLowest{0};
    Vector3 LocalHighest{0};
    /// From the mesh to the screen, as the triangles were last placed.
    Matrix4x4 PlacedBy{0};

private:
    /// The box on the screen around the mesh's own corners.
    Rect ScreenBounds(const Matrix4x4& toScreen) const;
};

} // namespace Engine
