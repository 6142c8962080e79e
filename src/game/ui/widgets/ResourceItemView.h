/*
 * Shows a resource through an icon widget and a label, with one SetData for a cost against an
 * inventory and one for a single resource. Both use the two handles unchecked, so set them first.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Zavrinto::Game {

class ResourceIconWidget;
struct ResourceVO;

/// A resource's icon and amount: a cost or a reward.
class ResourceItemView final : public Engine::Component {
public:
    // Matters only for a cost; the other SetData has no inventory to show.
    enum class DisplayStyle { ShowCost, ShowCostAndInventory };

    Engine::Handle<ResourceIconWidget> resourceIconWidget;
    Engine::Handle<Engine::Text> amountText;

    void SetData(const ResourceVO& cost, const ResourceVO& inventory, DisplayStyle displayStyle,
                 bool showResourceToolTip = true);
    /// Without its sign.
    void SetData(const ResourceVO& resource, bool showResourceToolTip = true);

    void SetVisibility(bool visible);
    void Show() { SetVisibility(true); }
    void Hide() { SetVisibility(false); }
};

} // namespace Zavrinto::Game
