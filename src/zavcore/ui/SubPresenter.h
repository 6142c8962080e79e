#pragma once

#include "engine/scene/Component.h"

namespace Zavrinto::Core {

/// A part of a screen that follows its presenter's lifecycle. It must be below the presenter when that is loaded, and
/// may be inactive.
class SubPresenter : public Engine::Component {
public:
    virtual void OnLoaded() {}
    virtual void OnOpening() {}
    virtual void OnOpened() {}
    virtual void OnClosing() {}
    virtual void OnClosed() {}
    virtual void OnUnloaded() {}
};

} // namespace Zavrinto::Core
