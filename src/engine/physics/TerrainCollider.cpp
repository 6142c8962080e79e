/*
 * Finds where a ray first goes down through a height field. Intersect clips the ray to the
 * terrain's box, walks that stretch in short steps until one starts above the ground and ends on
 * or below it, then bisects that step.
 */
#include "engine/physics/TerrainCollider.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

constexpr int StepsPerCell = 4;
constexpr int Refinements = 20;
/// Gives flat ground a thickness to be found in.
constexpr float Skin = 0.1f;

} // namespace

TerrainCollider::TerrainCollider(TerrainDataPtr data) : _data(std::move(data))
{
    Require(_data, "A terrain collider's data");
}

Bounds TerrainCollider::WorldBounds() const
{
    return {Object().Position() + _data->LocalBounds().Center, _data->Size()};
}

std::optional<Collider::Contact> TerrainCollider::Intersect(const Ray& ray) const
{
    // Subtracting the position is enough, as the object has no turn or scale to undo.
    const Ray local{ray.Origin - Object().Position(), ray.Direction};
    const auto passage = PassThrough(local, {_data->LocalBounds().Center, _data->Size() + Vector3(0, Skin, 0)});
    if (!passage)
        return std::nullopt;

    const auto uvAt = [&](float distance) {
        const Vector3 point = local.GetPoint(distance);
        return Vector2(point.x / _data->Size().x, point.z / _data->Size().z);
    };
    const auto isAbove = [&](float distance) {
        const Vector2 uv = uvAt(distance);
        return local.GetPoint(distance).y > _data->GetInterpolatedHeight(uv.x, uv.y);
    };

    const float start = std::max(passage->Enter, 0.0f);
    // A path across 0.1 of the terrain at a resolution of 128 crosses 12.8 cells and gets 53
    // steps. The added one keeps a vertical ray, which crosses none, from getting no steps.
    const float cellsCrossed = glm::distance(uvAt(start), uvAt(passage->Leave)) * _data->Resolution();
    const int steps = CeilToInt(cellsCrossed * StepsPerCell) + 1;
    for (int step = 0; step < steps; ++step) {
        float above = Lerp(start, passage->Leave, static_cast<float>(step) / steps);
        float below = Lerp(start, passage->Leave, static_cast<float>(step + 1) / steps);
        // Crossings from below to above are passed over, so the ground is not hit from beneath.
        if (!isAbove(above) || isAbove(below))
            continue;
        // Each round halves the interval and keeps the surface between its ends; 20 rounds narrow
        // it about a million times.
        for (int round = 0; round < Refinements; ++round) {
            const float middle = (above + below) / 2;
            (isAbove(middle) ? above : below) = middle;
        }
        return Contact{below, _data->GetInterpolatedNormal(uvAt(below).x, uvAt(below).y)};
    }
    return std::nullopt;
}

} // namespace Engine
