#pragma once

#include "engine/core/Callback.h"
#include "game/world/layout/CityGroupEntities.h"
#include <set>

namespace Zavrinto::Game {

/// Loads the decorations of layouts. The main context owns it.
class DecorationViewFactory final : public Engine::Owner {
public:
    /// Does nothing while that entry is still loading. The instance arrives at the scene's root; a failure is logged.
    void CreateDecoration(const DecorationEntry& entry, CityGroupMode mode,
                          Engine::Callback<Engine::SceneObject&> onCreated);

private:
    std::set<const DecorationEntry*> _loadingOperations;
};

} // namespace Zavrinto::Game
