#pragma once

#include "engine/scene/SceneObject.h"

namespace Zavrinto::Game {

/// Tells where on a quarter's graphic the upgrade badge belongs.
class QuarterUpgradeNotificationAnchorComponent final : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> anchor;

    /// Logs an error and gives false without an anchor.
    bool TrySetupAnchor(Engine::SceneObject& notification) const;
};

} // namespace Zavrinto::Game
