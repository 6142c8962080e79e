#pragma once

#include "zavcore/ui/loaders/AUiLoader.h"

namespace Zavrinto::Core {

/// Loads an AssetNameUiDefinition whose name is the address of a template.
class UiLoaderResourcesTemplate final : public AUiLoader {
public:
    Engine::Routine LoadUi(const IUiDefinition& view, LoadCallback onComplete) override;
};

} // namespace Zavrinto::Core
