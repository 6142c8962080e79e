#pragma once

#include "engine/core/Signal.h"
#include "engine/routines/Routine.h"
#include "zavcore/ui/IUiData.h"
#include "zavcore/ui/IUiDefinition.h"
#include "zavcore/ui/UiLayerDefinition.h"

namespace Engine {
class Camera;
}

namespace Zavrinto::Core {

using UiEvent = Engine::Signal<const IUiDefinition&, const UiLayerDefinition&>;

/// Shows, hides, preloads and unloads views. Opening and preloading create the layer on first use; everything else
/// does nothing on a layer that was never created. A view that is not loaded yet opens in a later frame.
///
///     ui.OpenUi(UiViews::AlertPopup, UiLayers::PopupsForeground, AlertPopupUiData{.MessageText = text});
class IUiService {
public:
    virtual ~IUiService() = default;

    /// The layer is created at once; the rest happens when the routine runs.
    virtual Engine::Routine PreloadUi(const IUiDefinition& view, const UiLayerDefinition& layer) = 0;
    virtual Engine::Routine OpenUiAsync(const IUiDefinition& view, const UiLayerDefinition& layer,
                                        UiDataPtr data = {}) = 0;
    /// One after the other, without data.
    virtual Engine::Routine OpenUiListAsync(UiDefinitions views, const UiLayerDefinition& layer) = 0;
    virtual void OpenUi(const IUiDefinition& view, const UiLayerDefinition& layer, UiDataPtr data = {}) = 0;
    /// Views beyond the end of `data` get none.
    virtual void OpenUiListCloseAllOthers(const UiDefinitions& views, const UiLayerDefinition& layer,
                                          const std::vector<UiDataPtr>& data = {}) = 0;

    /// Also cancels the opening of a view that is still loading, which the CloseAll functions do not.
    virtual void CloseUi(const IUiDefinition& view, const UiLayerDefinition& layer) = 0;
    virtual void CloseAllUiOnLayer(const UiLayerDefinition& layer) = 0;
    virtual void CloseAllUiOnLayerExcept(const UiLayerDefinition& layer, const UiDefinitions& views) = 0;
    virtual void CloseAllUiExceptLayers(const UiLayerDefinitions& layers) = 0;
    virtual void CloseAllUi() = 0;

    virtual void UnloadUi(const IUiDefinition& view, const UiLayerDefinition& layer) = 0;
    virtual void UnloadAllUiOnLayer(const UiLayerDefinition& layer) = 0;
    virtual void UnloadAllUi() = 0;

    /// A hidden layer neither draws nor takes input.
    virtual void SetLayerVisible(const UiLayerDefinition& layer, bool visible) = 0;
    /// Null until the first camera-space layer exists.
    virtual Engine::Camera* GetUICamera() const = 0;

    /// After a presenter's OnLoaded.
    UiEvent UiLoaded;
    /// When a presenter begins to open, before its OnOpening.
    UiEvent UiOpened;
    /// After a presenter's OnClosed, and after a queued view has begun to show its next data.
    UiEvent UiClosed;
};

} // namespace Zavrinto::Core
