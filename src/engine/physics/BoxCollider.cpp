#include "engine/physics/BoxCollider.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

Bounds BoxCollider::WorldBounds() const
{
    return Bounds{center, glm::abs(size)}.Transformed(Object().LocalToWorld());
}

std::optional<Collider::Contact> BoxCollider::Intersect(const Ray& ray) const
{
    const glm::mat3 basis(Object().LocalToWorld());
    if (glm::determinant(basis) == 0)
        return std::nullopt;
    const glm::mat3 toLocal = glm::inverse(basis);
    // The local direction keeps its scaled length, so that distances along it are the world's.
    const Ray local{toLocal * (ray.Origin - Object().Position()), toLocal * ray.Direction};
    const auto passage = PassThrough(local, {center, size});
    if (!passage || passage->Enter < 0)
        return std::nullopt;
    return Contact{passage->Enter, glm::normalize(glm::transpose(toLocal) * passage->EntryNormal)};
}

} // namespace Engine
