#pragma once

#include "engine/container/Lifecycle.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

/// The editor's listener for closed views. Unloading is switched off, so they stay loaded there as in every build.
class UiOnCloseUnloader final : public Engine::Owner, public Engine::IInitializable, public Engine::IDisposable {
public:
    static constexpr bool UiUnloadingEnabled = false;

    explicit UiOnCloseUnloader(Core::IUiService& uiService) : _uiService(uiService) {}

    void Initialize() override { _uiService.UiClosed.Add(this, &UiOnCloseUnloader::OnUiClosed); }
    void Dispose() override { _uiService.UiClosed.RemoveAll(this); }

private:
    void OnUiClosed() {}

    Core::IUiService& _uiService;
};

} // namespace Zavrinto::Game
