#pragma once

#include "zavcore/ui/loaders/AUiLoader.h"

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// The game's loader: it builds the template of one of the UiViews, injected from the scene's context.
class UiLoaderAssetReferenceTemplate final : public Core::AUiLoader {
public:
    explicit UiLoaderAssetReferenceTemplate(Engine::Container& diContainer) : _diContainer(diContainer) {}

    Engine::Routine LoadUi(const Core::IUiDefinition& view, LoadCallback onComplete) override;

private:
    Engine::SceneObject& Build(const Engine::Template& source) override;

    Engine::Container& _diContainer;
};

} // namespace Zavrinto::Game
