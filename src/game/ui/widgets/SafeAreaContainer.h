#pragma once

#include "game/ui/widgets/SafeAreaProvider.h"
#include "zavcore/ui/widgets/SafeAreaContainer.h"

namespace Zavrinto::Game::Widgets {

/// The safe-area container of the game's panels: it follows the SafeAreaProvider.
class SafeAreaContainer final : public Core::SafeAreaContainer {
protected:
    Engine::Rect SafeArea() const override { return SafeAreaProvider::Instance().SafeAreaRect(); }
};

} // namespace Zavrinto::Game::Widgets
