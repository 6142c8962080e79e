#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/TerrainData.h"

namespace Engine {

/// The surface of a height field, hit from above. Its object is neither turned nor scaled.
class TerrainCollider final : public Collider {
public:
    explicit TerrainCollider(TerrainDataPtr data);

    const TerrainData& Data() const { return *_data; }
    Bounds WorldBounds() const override;

protected:
    std::optional<Contact> Intersect(const Ray& ray) const override;

private:
    TerrainDataPtr _data;
};

} // namespace Engine
