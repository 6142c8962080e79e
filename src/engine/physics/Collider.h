#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

#include <limits>

namespace Engine {

class Collider;

inline constexpr float UnlimitedDistance = std::numeric_limits<float>::infinity();

struct RaycastHit {
    Handle<Collider> Target;
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0;
};

/// Base of the shapes that rays hit while they are enabled. A ray that starts inside a shape misses it.
class Collider : public Component {
public:
    virtual Bounds WorldBounds() const = 0;
    /// Against this shape alone, whatever its layer.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = UnlimitedDistance);

protected:
    void OnEnable() override;
    void OnDisable() override;

    struct Contact {
        float Distance = 0;
        Vector3 Normal;
    };

    /// Where a ray's line is inside a box, in lengths of its direction. Enter is negative when it starts inside.
    struct Passage {
        float Enter = 0;
        float Leave = 0;
        Vector3 EntryNormal;
    };

    static std::optional<Passage> PassThrough(const Ray& ray, const Bounds& box);
    /// The ray's direction has length 1.
    virtual std::optional<Contact> Intersect(const Ray& ray) const = 0;
};

} // namespace Engine
