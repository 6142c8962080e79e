#pragma once

#include "content/theme/Element.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/SceneManager.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "tests/content/support/ViewDriver.h"
#include "tests/game/support/EconomyTest.h"
#include "zavcore/ui/IUiService.h"

namespace Testing {

/// The real views, icons and English texts over the game's models and services, with no network and no world.
/// Bind more into Context(), then call StartViews.
class ViewTest : public EconomyTest, public ViewDriver {
public:
    ViewTest();

    /// StartEconomy, and what the boot would load.
    void StartViews();
    void StartViews(const GameDesignResponse& design);

    Zavrinto::Core::IUiService& Ui() { return Get<Zavrinto::Core::IUiService>(); }
    /// Opens a view and lets it settle.
    void Open(const Zavrinto::Core::IUiDefinition& view, const Zavrinto::Core::UiLayerDefinition& layer,
              Zavrinto::Core::UiDataPtr data = {});
    /// Shows an element that is no view, on a canvas of its own.
    Engine::SceneObject& Show(const Zavrinto::Content::Element& element);

    /// The first active component of this class; throws when there is none.
    template <class T>
    T& Shown()
    {
        return Engine::Require(Engine::SceneManager::Instance().FindObjectOfType<T>(), "The shown component");
    }
};

} // namespace Testing
