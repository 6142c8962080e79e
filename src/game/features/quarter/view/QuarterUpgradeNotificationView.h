#pragma once

#include "engine/scene/SceneObject.h"

namespace Zavrinto::Game {

enum class QuarterUpgradeNotificationState {
    UnUpgradable,
    UpgradableWithoutEnoughResources,
    UpgradableWithEnoughResources
};

/// The badge over a quarter that can be upgraded.
class QuarterUpgradeNotificationView final : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> contentRoot;
    Engine::Handle<Engine::SceneObject> withEnoughResourcesRoot;
    Engine::Handle<Engine::SceneObject> withoutEnoughResourcesRoot;

    void UpdateNotification(QuarterUpgradeNotificationState nextState);
    /// An invisible badge keeps its state.
    void SetNotificationVisible(bool visible);
    void Show();
    void Hide();

protected:
    void Awake() override { Hide(); }

private:
    QuarterUpgradeNotificationState _currentState = QuarterUpgradeNotificationState::UnUpgradable;
    bool _wasSetVisible = true;
};

} // namespace Zavrinto::Game
