#pragma once

#include "content/kit/Pen.h"

#include <optional>
#include <string>

namespace Zavrinto::Content {

enum class Motion { Spin, Slew, Float };

/// A mesh of its own, drawn around its pivot.
struct MovingPart {
    Drawing Draw;
    Motion Moves = Motion::Spin;
    Engine::Vector3 Pivot{0, 0, 0};
};

/// A named piece of art, from which both its template and its icon are made.
struct Model {
    std::string AssetId;
    /// Empty when all of it moves.
    Drawing Body;
    std::optional<MovingPart> Moving = {};

    /// Both parts, at rest.
    void Draw(Pen pen) const;
};

const std::vector<Model>& BuildingModels();
const std::vector<Model>& StructureModels();
/// In the order of Decoration.
const std::vector<Model>& DecorationModels();

} // namespace Zavrinto::Content
