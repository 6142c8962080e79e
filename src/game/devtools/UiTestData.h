#pragma once

#include "zavcore/ui/IUiData.h"

#include <functional>
#include <string>

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Sample records for the developer tools that open a view on its own. A view without one opens with no record.
/// Content registers them at start; the context given is the one that opens the view.
struct UiTestData {
    using Factory = std::function<Core::UiDataPtr(Engine::Container&)>;

    static void Register(std::string viewName, Factory make);
    /// None when nothing is registered for the view.
    static Core::UiDataPtr Make(const std::string& viewName, Engine::Container& context);
};

} // namespace Zavrinto::Game
