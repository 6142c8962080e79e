#pragma once

#include "game/ui/widgets/DefaultButton.h"

namespace Zavrinto::Game {

struct ResourceDefinition;
struct ResourceVO;

/// A button that shows one price with its currency's icon, or that it is free. Costs are negative amounts.
class CostButton : public DefaultButton {
public:
    /// When unset, the first label on or below the button.
    Engine::Handle<Engine::Text> costText;

    /// The definition may be null for an amount of zero.
    void SetCost(std::int64_t costAmount, const ResourceDefinition* resourceDefinition);
    void SetCost(const ResourceVO& cost);
    /// Shows only the first.
    void SetCost(const std::vector<ResourceVO>& costs);
};

} // namespace Zavrinto::Game
