/*
 * Records where the object has been and turns those points into a ribbon that faces the camera.
 * LateUpdate keeps a queue of timed positions, oldest first, and CollectCalls rebuilds the
 * geometry from it for the camera it is given, two vertices a point. Width and alpha shrink with a
 * point's age, so the tail closes to nothing as its points near expiry.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

struct DefaultTrailMaterial {
    MaterialPtr Instance = Material::Create("Unlit");
};

} // namespace

TrailRenderer::TrailRenderer() : _buffer(Mesh::NewBuffer())
{
    shadowCastingMode = ShadowCastingMode::Off;
    receiveShadows = false;
}

void TrailRenderer::OnDisable()
{
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::LateUpdate()
{
    const double now = Time::GameTime();
    // Points are added in time order, so the expired ones are all at the front.
    while (!_points.empty() && now - _points.front().Time >= time)
        _points.pop_front();
    if (_points.empty() || _points.back().Position != Object().Position())
        _points.push_back({Object().Position(), now});
}

float TrailRenderer::WorldWidth() const
{
    // Column 1 is the object's Y axis in world space, so its length is the Y scale.
    return width * glm::length(Vector3(Object().LocalToWorld()[1]));
}

Bounds TrailRenderer::WorldBounds() const
{
    Bounds bounds{Object().Position(), Vector3(0)};
    for (const Point& point : _points)
        bounds.Encapsulate(point.Position);
    bounds.Size += WorldWidth();
    return bounds;
}

void TrailRenderer::CollectCalls(const Camera& camera, std::vector<DrawCall>& calls)
{
    if (_points.size() < 2)
        return;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::size_t index = 0; index < _points.size(); ++index) {
        const Point& point = _points[index];
        // At the ends a point stands in for its missing neighbour: of three points, the first
        // takes its direction from 0 to 1 and the last from 1 to 2.
        const Vector3 before = _points[std::max<std::size_t>(index, 1) - 1].Position;
        const Vector3 after = _points[std::min(index + 1, _points.size() - 1)].Position;
        const float freshness = 1 - Clamp01(static_cast<float>(Time::GameTime() - point.Time) / time);
        const Vector3 side =
            Normalized(glm::cross(after - before, camera.Object().Forward())) * (WorldWidth() * freshness / 2);
        const std::uint32_t tint = color.WithAlpha(color.A * freshness).Packed();

        const auto next = static_cast<std::uint32_t>(vertices.size());
        // The second point has next = 2 and gives the triangles 0, 1, 2 and 2, 1, 3.
        if (index > 0)
            indices.insert(indices.end(), {next - 2, next - 1, next, next, next - 1, next + 1});
        vertices.push_back({.Position = point.Position - side, .Color = tint, .Uv = {freshness, 0}});
        vertices.push_back({.Position = point.Position + side, .Color = tint, .Uv = {freshness, 1}});
    }
    _buffer.Set(vertices, indices);

    const MaterialPtr material = SharedMaterial();
    calls.push_back(NewCall(_buffer, material ? *material : *Global<DefaultTrailMaterial>().Instance));
}

} // namespace Engine
