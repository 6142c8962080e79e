#pragma once

#include "zavcore/ui/loaders/AUiLoader.h"

namespace Zavrinto::Core {

/// Loads an AssetNameUiDefinition whose name is that of a scene with the presenter among its roots.
/// The scene is unloaded afterwards, so the callback must move the presenter out of it.
class UiLoaderScene final : public AUiLoader {
public:
    Engine::Routine LoadUi(const IUiDefinition& view, LoadCallback onComplete) override;
};

} // namespace Zavrinto::Core
