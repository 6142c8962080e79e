/*
 * Declares the flying item that carries one resource, and keeps that resource readable for whoever
 * handles the item.
 */
#pragma once

#include "game/features/chest/view/OpenChestFlyItemView.h"
#include "game/features/resources/ResourceVO.h"

namespace Engine {
class Text;
}

namespace Zavrinto::Game {

class ResourceIconWidget;

/// One of a chest's rewards on its way out.
class RewardChestFlyItemView final : public OpenChestFlyItemView {
public:
    Engine::Handle<ResourceIconWidget> resourceIconWidget;
    Engine::Handle<Engine::Text> amountText;

    // The method hides the type of the same name inside this class, which is why the type is
    // written as Game::ResourceVO.
    const Game::ResourceVO& ResourceVO() const { return _resourceVO; }
    void SetData(const Game::ResourceVO& resource, Engine::SceneObject& flyTarget, Engine::Vector2 canvasPoint);

private:
    Game::ResourceVO _resourceVO;
};

} // namespace Zavrinto::Game
