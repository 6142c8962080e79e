#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/VertexBuffer.h"

#include <deque>

namespace Engine {

/// A ribbon along its object's recent path that narrows and fades towards its tail. Lengths scale with the object.
class TrailRenderer final : public Renderer {
public:
    /// The seconds that a piece of the trail lasts.
    float time = 0.4f;
    float width = 1;
    Color color;

    TrailRenderer();

    void Clear() { _points.clear(); }

    Bounds WorldBounds() const override;
    void CollectCalls(const Camera& camera, std::vector<DrawCall>& calls) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Point {
        Vector3 Position;
        double Time = 0;
    };

    float WorldWidth() const;

    std::deque<Point> _points;
    VertexBuffer _buffer;
};

} // namespace Engine
