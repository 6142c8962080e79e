#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <deque>

namespace Zavrinto::Core {

/// Runs queued actions one per frame, and sleeps while there are none. Its object lies below the module registry's, and
/// so outlasts scene changes.
class WebviewMainThreadComponent final : public Engine::Component {
public:
    void SetAction(Engine::Callback<> action);

private:
    void Update() override;

    std::deque<Engine::Callback<>> _pendingActions;
};

} // namespace Zavrinto::Core
