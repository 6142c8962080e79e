#pragma once

#include "engine/core/Callback.h"
#include "engine/routines/Routine.h"
#include "zavcore/ui/IUiDefinition.h"

namespace Zavrinto::Core {

class UiPresenter;

/// Makes, copies and destroys presenters for the layers. One is bound for the scene.
class IUiLoader {
public:
    /// The presenter has no parent yet, and is null when the load failed.
    using LoadCallback = Engine::Callback<const IUiDefinition&, UiPresenter*>;

    virtual ~IUiLoader() = default;

    /// Calls back exactly once, unless the view is of a kind that it does not take: then the routine throws.
    virtual Engine::Routine LoadUi(const IUiDefinition& view, LoadCallback onComplete) = 0;
    virtual void UnloadUi(UiPresenter& presenter) = 0;
    /// The copy of an inactive presenter is inactive.
    virtual UiPresenter& Instantiate(UiPresenter& original) = 0;
};

} // namespace Zavrinto::Core
