#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Zavrinto::Core {

/// Tells the WebviewService of pauses. It sits on the module's scene object.
class WebviewEngineEvents final : public Engine::Component {
public:
    Engine::Signal<bool> OnPauseChanged;

private:
    void OnApplicationPause(bool paused) override { OnPauseChanged.Emit(paused); }
};

} // namespace Zavrinto::Core
