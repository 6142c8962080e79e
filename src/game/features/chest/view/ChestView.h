#pragma once

#include "engine/scene/SceneObject.h"

namespace Zavrinto::Game {

class RewardChestAnimatorView;
class UIPerspectiveRenderer;

/// A chest's 3D graphic among the UI.
class ChestView final : public Engine::Component {
public:
    /// Both are null until the graphic has arrived.
    RewardChestAnimatorView* ChestAnimatorView() const { return _chestAnimatorView; }
    Game::UIPerspectiveRenderer* UIPerspectiveRenderer() const { return _uiPerspectiveRenderer; }

    void SetChestGraphics(Engine::SceneObject& graphics);

private:
    Engine::Handle<RewardChestAnimatorView> _chestAnimatorView;
    Engine::Handle<Game::UIPerspectiveRenderer> _uiPerspectiveRenderer;
};

} // namespace Zavrinto::Game
