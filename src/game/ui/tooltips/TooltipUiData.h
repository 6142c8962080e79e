#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Geometry.h"
#include "game/design/DesignFwd.h"
#include "zavcore/ui/IUiData.h"

#include <string>

namespace Zavrinto::Game {

class TooltipSource;

/// Where a tooltip appears. The source that opens it shares the record with the presenter.
struct TooltipUiData : Core::IUiData {
    /// In screen pixels.
    Engine::Vector2 InitialPosition{0, 0};
    bool LockVertically = false;
    Engine::Handle<TooltipSource> Target;
};

struct ResourceTooltipUiData : TooltipUiData {
    const Game::ResourceDefinition* ResourceDefinition = nullptr;
};

/// Here and below, the texts are shown as they stand.
struct InfoTooltipUiData : TooltipUiData {
    std::string Headline;
    std::string Description;
};

struct TextTooltipUiData : TooltipUiData {
    std::string Description;
};

} // namespace Zavrinto::Game
