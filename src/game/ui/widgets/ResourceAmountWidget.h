#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Zavrinto::Game {

struct ResourceVO;

/// A resource's amount, without an icon.
class ResourceAmountWidget final : public Engine::Component {
public:
    Engine::Handle<Engine::Text> amountText;

    /// "40/100".
    void SetData(const ResourceVO& cost, const ResourceVO& inventory);
    /// Without its sign.
    void SetData(const ResourceVO& resource);
};

} // namespace Zavrinto::Game
