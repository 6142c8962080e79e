#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/GlObject.h"

#include <utility>
#include <vector>

namespace Engine {

class Light;
struct DrawStatistics;

namespace Gl {
struct PassView;
}

struct ShadowCaster {
    DrawCall Call;
    Bounds WorldBounds;
};

/// The sun's depth picture of what one camera, which owns it, can see.
/// Triangles are what a software rasteriser pays for, so casters that stand still are drawn once into a kept layer,
/// and only the moving ones are drawn each frame, over a copy of it. The map covers more than the view, and is laid
/// anew only when the view leaves it.
class ShadowMap {
public:
    /// `receivers` is the box around the visible things that shadows can fall on.
    void Fit(const Camera& camera, const Light& sun, const Bounds& receivers);
    void Update(const std::vector<ShadowCaster>& casters, DrawStatistics& statistics);
    void ApplyTo(Gl::PassView& view) const;

private:
    /// Stands for a caster's shape and place.
    using Signature = std::size_t;

    struct Layer {
        Gl::Object Depth;
        Gl::Object Framebuffer;

        void Bind(int resolution);
    };

    Matrix4x4 WorldToClip() const;
    void Draw(const DrawList& list, DrawStatistics& statistics) const;
    void CopySettledLayer();

    Quaternion _rotation = NoRotation;
    /// In the sun's space.
    Bounds _volume;
    int _resolution = 0;
    MaterialPtr _material;

    Layer _settled;
    Layer _combined;
    bool _settledIsValid = false;
    bool _hasMovingCasters = false;
    /// The casters in the kept layer, sorted.
    std::vector<Signature> _settledCasters;
    /// For how many pictures in a row each caster has been as it is, by signature. Sorted vectors, kept between
    /// frames, so that a frame allocates nothing for them, as is the rest of Update's working storage.
    std::vector<std::pair<Signature, int>> _ages;
    std::vector<std::pair<Signature, int>> _nextAges;
    /// Of this picture's casters: each one's index, sorted by signature, and by index, its signature and its age.
    std::vector<std::pair<Signature, std::size_t>> _bySignature;
    std::vector<Signature> _signatures;
    std::vector<int> _casterAges;
    DrawList _settling;
    DrawList _moving;
};

} // namespace Engine
