#pragma once

#include "game/features/resources/IdleResourceVO.h"
#include "game/features/resources/ResourceVO.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zavrinto::Game {

/// A reward, a cost or the content of a chest. Gains are positive and costs negative.
struct ResourceChangesVO {
    /// The look of the bundle as a whole.
    std::string AssetId;
    std::vector<ResourceVO> Resources;
    /// These go to a quarter, not to the player.
    std::vector<IdleResourceVO> IdleResources;
    /// A rule of the server's, which the client only carries along.
    OverflowEnumDTO Overflow{};

    static ResourceChangesVO Empty() { return {}; }

    /// When there is none, logs an error and gives a resource without id.
    ResourceVO GetFirstResourceThatIsNotXp() const;
    std::optional<ResourceVO> GetResource(const ResourceDefinition& definition) const;
    /// Does not find entries without a definition.
    std::optional<ResourceVO> GetResource(std::string_view definitionId) const;
};

} // namespace Zavrinto::Game
