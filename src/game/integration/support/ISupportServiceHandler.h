#pragma once

#include "engine/core/Signal.h"
#include "zavcore/support/SupportLinks.h"

#include <string>

namespace Engine {
class RectTransform;
}

namespace Zavrinto::Game {

/// Opens the player's support pages, and tells the support dialog how that went.
class ISupportServiceHandler {
public:
    virtual ~ISupportServiceHandler() = default;

    /// Over `rectTransform` on a phone, and in the browser on a tablet. Before the first login it raises the error
    /// event at once.
    virtual void OpenSupportLink(const Engine::RectTransform& rectTransform, Core::SupportLinks supportLink) = 0;

    /// With the page's address.
    Engine::Signal<const std::string&> OnSupportViewLoaded;
    Engine::Signal<> OnSupportViewClosed;
    Engine::Signal<> OnSupportViewError;
};

} // namespace Zavrinto::Game
