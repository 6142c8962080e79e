#pragma once

#include "engine/core/Handle.h"
#include "zavcore/ui/loaders/AUiLoader.h"

#include <memory>
#include <vector>

namespace Engine {
struct SceneDefinition;
} // namespace Engine

namespace Zavrinto::Core {

/// Loads an AssetNameUiDefinition whose name is that of a scene with the presenter among its roots.
/// The scene is unloaded afterwards, so the callback must move the presenter out of it.
class UiLoaderScene final : public AUiLoader {
public:
    Engine::Routine LoadUi(const IUiDefinition& view, LoadCallback onComplete) override;
    /// Builds the scene of a presenter that it loaded once more, without waking it, and keeps only the root that
    /// carries a UiPresenter, as a load does. Throws, leaving nothing behind, when the scene no longer has one.
    UiPresenter& Instantiate(UiPresenter& original) override;

private:
    struct Loaded {
        Engine::Handle<UiPresenter> Presenter;
        std::shared_ptr<const Engine::SceneDefinition> Definition;
    };

    std::vector<Loaded> _loaded;
};

} // namespace Zavrinto::Core
