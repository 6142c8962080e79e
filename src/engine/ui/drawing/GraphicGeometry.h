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
    };

    void Build(const VertexHelper& mesh, const Sprite* mainSprite, const Matrix4x4& toScreen, SpritePages& pages);
    /// Moves the triangles across the screen instead of building them again, where nothing but the pose has changed,
    /// the move is a shift, and no triangle was cut or is cut after it, or all stay out of the clip. False, changing
    /// nothing, where that can't be.
    bool Shift(const Inputs& inputs, const Matrix4x4& toScreen);

    Inputs From;
    /// Differs between any two builds of any graphics.
    std::uint64_t Stamp = 0;
    std::vector<CanvasVertex> Vertices;
    std::vector<Run> Runs;
    /// How many vertices its canvas keeps a place for, which is at least as many as it has.
    int Room = 0;
    /// What the triangles were last placed with, whether all of them came through whole, whether all corners were in
    /// front of the camera, and where the corners lay before they were cut.
    Matrix4x4 ToScreen{0};
    bool Whole = false;
    bool Projected = false;
    Vector2 Lowest{0};
    Vector2 Highest{0};
};

} // namespace Engine
