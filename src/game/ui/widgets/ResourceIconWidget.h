#pragma once

#include "game/ui/widgets/AssetIconWidget.h"

namespace Zavrinto::Game {

class ResourceTooltipSource;
struct ResourceVO;

/// A resource's icon, which can explain itself while it is pressed. Without the tooltip it takes no pointers.
class ResourceIconWidget final : public AssetIconWidget {
public:
    Engine::Handle<ResourceTooltipSource> resourceTooltipSource;

    void Init(const ResourceDefinition& resource, bool showDefaultResourceToolTip = true);
    /// Throws for a resource without a definition.
    void Init(const ResourceVO& resource, bool showDefaultResourceToolTip = true);
};

} // namespace Zavrinto::Game
