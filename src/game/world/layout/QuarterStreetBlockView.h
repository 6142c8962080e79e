#pragma once

#include "engine/scene/SceneObject.h"
#include "game/design/DesignFwd.h"

namespace Zavrinto::Game {

struct CityGroupViewConfiguration;

/// The pieces of the city map that change when a quarter comes within the player's reach.
struct StreetBlock {
    using Pieces = std::vector<Engine::Handle<Engine::SceneObject>>;

    const CityGroupViewConfiguration* CityGroup = nullptr;
    Pieces DisableWhenComplete;
    Pieces ShowWhenVisible;
    Pieces HideWhenVisible;
    /// The parents of those lists.
    Engine::Handle<Engine::SceneObject> DisableWhenCompleteRoot;
    Engine::Handle<Engine::SceneObject> ShowWhenVisibleRoot;
    Engine::Handle<Engine::SceneObject> HideWhenVisibleRoot;

    /// Switches both lists at once, without an animation.
    void Reveal() const;
};

/// The city map's street blocks, one for each quarter.
class QuarterStreetBlockView final : public Engine::Component {
public:
    std::vector<StreetBlock> streetBlocks;

    const std::vector<StreetBlock>& StreetBlocks() const { return streetBlocks; }
    /// Null when the quarter has none.
    const StreetBlock* GetBlock(const QuarterDefinition& quarter) const;
};

/// Marks a piece of street.
class StreetView final : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> root;
};

} // namespace Zavrinto::Game
