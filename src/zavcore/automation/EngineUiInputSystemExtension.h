#pragma once

#include "engine/container/Lifecycle.h"

namespace Zavrinto::Core {

/// Lets the automation tool start each test without the presses and drags that the previous one left behind.
class EngineUiInputSystemExtension final : public Engine::IDisposable {
public:
    void Dispose() override;
};

} // namespace Zavrinto::Core
