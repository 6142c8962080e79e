#pragma once

#include "engine/scene/SceneObject.h"

namespace Zavrinto::Game {

/// The first picture: a part of the main scene, which shows before there is any UI service.
class InitialLoadingScreenPresenter final : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> content;

    /// Once the game's own loading screen is up.
    void Destroy() { Object().Destroy(); }

private:
    void Awake() override { content->SetActive(true); }
};

} // namespace Zavrinto::Game
