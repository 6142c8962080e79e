#pragma once

#include "game/world/layout/QuarterSize.h"
#include "modules/camera/CameraBoundary.h"
#include <optional>
#include <vector>

namespace Zavrinto::Game {

struct CityGroupViewConfiguration;

/// How the quarters of one size are framed.
struct QuarterBoundsSettings {
    QuarterSize Size = QuarterSize::S1X2;
    /// The widest view.
    float FovMin = 0;
    /// Where the camera rests, counted up the screen along the ground.
    float OffsetZ = 0;
};

/// Keeps the camera over one quarter. Its object stands at the origin, with its x axis along the world's (1, 0, 1).
class QuarterCameraBoundary final : public Modules::CameraBoundary {
public:
    std::vector<QuarterBoundsSettings> quarterBoundsSettings;

    float FovMin() const { return _fovMin; }
    /// False, changing nothing, when there are settings but none for the layout's size.
    bool UpdateQuarterBoundary(Engine::Vector3 quarterCenter, const CityGroupViewConfiguration& layout);

private:
    std::optional<QuarterBoundsSettings> GetQuarterBoundsSettings(QuarterSize size) const;

    float _fovMin = 0;
};

} // namespace Zavrinto::Game
