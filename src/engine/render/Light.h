#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Soft filters on every material; Hard only on those with the keyword "ShadowFiltered".
enum class LightShadows { None, Hard, Soft };
enum class ShadowResolution { Low, Medium, High, VeryHigh };

/// The colours of daylight. A face gets the ambient light, and the sun's by how much it is turned to it.
struct Daylight {
    Color Sun{0.42f, 0.35f, 0.21f};
    /// On faces that look up; those that look down get GroundAmbient, and walls a mix.
    Color SkyAmbient{0.69f, 0.74f, 0.86f};
    Color GroundAmbient{0.76f, 0.72f, 0.76f};
};

/// The sun, shining along its object's z axis. The one enabled last lights every camera's picture; without any, the
/// default daylight does, without shadows.
class Light final : public Component {
public:
    Daylight colors;
    LightShadows shadows = LightShadows::Hard;
    ShadowResolution shadowResolution = ShadowResolution::Medium;

    /// High on the left of a camera whose yaw is -45 degrees.
    static Quaternion DefaultRotation();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
