#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Zavrinto::Game {

/// On a graphic's root: the version of its art. A new GUID has the cached picture rendered again.
class BillboardGuidHolder final : public Engine::Component {
public:
    /// In the groups 8-4-4-4-12; anything else counts as all zeros.
    std::string Guid;
};

} // namespace Zavrinto::Game
