/*
 * Declares what a layer can do: load, open, close and unload its views, and show, fade or block
 * input for the layer as a whole. Views are identified by address, so a caller passes the one
 * definition object of each view.
 */
#pragma once

#include "engine/routines/Routine.h"
#include "zavcore/ui/IUiData.h"
#include "zavcore/ui/IUiDefinition.h"

namespace Zavrinto::Core {

/// What the UI service asks of one layer; see IUiService for the meaning of each operation.
class IUiLayer {
public:
    virtual ~IUiLayer() = default;

    virtual Engine::Routine PreloadUi(const IUiDefinition& view) = 0;
    virtual Engine::Routine OpenUiAsync(const IUiDefinition& view, UiDataPtr data) = 0;
    // For callers that don't wait: unlike OpenUiAsync, it hands back no routine to run.
    virtual void OpenUi(const IUiDefinition& view, UiDataPtr data) = 0;
    virtual void CloseUi(const IUiDefinition& view) = 0;
    virtual void CloseAllUi() = 0;
    virtual void CloseAllUiExcept(const UiDefinitions& views) = 0;
    virtual void UnloadUi(const IUiDefinition& view) = 0;
    virtual void UnloadAllUi() = 0;

    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool BlocksRaycasts() const = 0;
    virtual void SetBlocksRaycasts(bool blocks) = 0;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

} // namespace Zavrinto::Core
