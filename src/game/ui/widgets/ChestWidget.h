#pragma once

#include "engine/container/Inject.h"
#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/ui/widgets/UIPerspectiveRenderer.h"

namespace Zavrinto::Game {

class ChestView;
class ChestViewFactory;
struct ChestVO;

/// A place in a screen for a chest's 3D graphic. It owns all of its children.
class ChestWidget final : public Engine::Component {
public:
    UIPerspectiveValues chestPerspectiveValues;

    /// Replaces the chest so far, and calls back once the graphic has loaded.
    void Init(const ChestVO& chest, Engine::Callback<Game::ChestView&> onLoaded = {});
    /// Null before Init.
    Game::ChestView* ChestView() const { return _chestView; }

private:
    Engine::Inject<ChestViewFactory> _chestFactory;
    Engine::Handle<Game::ChestView> _chestView;
};

} // namespace Zavrinto::Game
