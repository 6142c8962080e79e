#pragma once

#include "engine/core/Handle.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Modules {
class CameraController;
}

namespace Zavrinto::Game {

class IQuarterViewDataProvider;

/// What UiViews::SelectedQuarter follows. Both go with the quarter scene, so test the camera before using the provider.
struct SelectedQuarterUiData : Core::IUiData {
    Engine::Handle<Modules::CameraController> CameraController;
    IQuarterViewDataProvider* QuarterViewDataProvider = nullptr;
};

} // namespace Zavrinto::Game
