/*
 * Collects coloured triangles with their normals and turns them into a mesh. Build can drop the
 * faces that point away from both the camera and the sun, and being const it can run again on the
 * same triangles.
 */
#include "content/kit/MeshBuilder.h"

#include "engine/render/Light.h"
#include "engine/render/Mesh.h"

#include <numeric>

namespace Zavrinto::Content {

using namespace Engine;

namespace {

constexpr float SmallestArea = 1e-5f;
/// Keeps faces that are nearly edge-on, so that the camera's pitch may differ by some degrees.
constexpr float ViewTolerance = 0.2f;

} // namespace

Quaternion MeshBuilder::ViewRotation()
{
    return Euler(35, -45, 0);
}

void MeshBuilder::AddTriangle(Vector3 a, Vector3 b, Vector3 c, Color color)
{
    const Vector3 across = glm::cross(b - a, c - a);
    const float length = glm::length(across);
    // Skips triangles with almost no area, whose normal would come from dividing by nearly zero.
    if (length > SmallestArea)
        _triangles.push_back({{a, b, c}, across / length, color});
}

MeshPtr MeshBuilder::Build(std::string name, Faces faces) const
{
    const Vector3 view = ViewRotation() * Axis::Forward;
    const Vector3 sunlight = Light::DefaultRotation() * Axis::Forward;
    std::vector<MeshVertex> vertices;
    for (const Triangle& triangle : _triangles) {
        // A negative dot product means facing the viewer or the light. The tolerance of 0.2 keeps
        // faces up to about 11.5 degrees past edge-on.
        const bool seen = glm::dot(triangle.Normal, view) < ViewTolerance || glm::dot(triangle.Normal, sunlight) < 0;
        if (faces == Faces::Seen && !seen)
            continue;
        for (const Vector3& corner : triangle.Corners)
            vertices.push_back({corner, triangle.Normal, triangle.Color.Packed()});
    }

    std::vector<std::uint32_t> indices(vertices.size());
    std::iota(indices.begin(), indices.end(), 0);
    return Mesh::Create(std::move(name), std::move(vertices), std::move(indices));
}

} // namespace Zavrinto::Content
