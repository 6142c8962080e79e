/*
 * Registers a template with nothing but a bare presenter for a listed view whose address has no
 * asset yet.
 */
#include "content/scenes/PlaceholderViews.h"

#include "engine/scene/SceneObject.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "zavcore/ui/UiPresenter.h"

namespace Zavrinto::Content {

using Game::UiTemplatesCatalogue;

void RegisterPlaceholderViews()
{
    const UiTemplatesCatalogue addresses;
    for (const auto entry : {
             &UiTemplatesCatalogue::OptionsPopup,
         }) {
        // Only templates registered before this call are seen, which is why it has to come last.
        if (!Engine::Assets::Instance().Exists((addresses.*entry).Address))
            UiTemplatesCatalogue::Register(entry,
                                           [](Engine::SceneObject& root) { root.AddComponent<Core::UiPresenter>(); });
    }
}

} // namespace Zavrinto::Content
