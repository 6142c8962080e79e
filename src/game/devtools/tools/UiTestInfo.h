#pragma once

#include "zavcore/ui/IUiData.h"
#include "zavcore/ui/IUiDefinition.h"
#include "zavcore/ui/UiLayerDefinition.h"

namespace Zavrinto::Game {

/// What the UI test scene opens: one view, on a test layer of its own, with a record or none. The scene's context
/// owns it; the scene's setup and its console actions choose the view.
struct UiTestInfo {
    /// "DefaultLayer": in front, matching the height of a portrait reference, not kept to the safe area.
    static const Core::UiLayerDefinition& DefaultLayer();

    const Core::IUiDefinition* UiDefinition = nullptr;
    const Core::UiLayerDefinition* UiLayerDefinition = &DefaultLayer();
    Core::UiDataPtr UiData;
};

} // namespace Zavrinto::Game
