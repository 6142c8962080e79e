/*
 * Treats a chest's idle and plain resources as one list. With 2 idle entries, index 3 reads
 * Resources[1]; a negative index wraps to a huge position and gives null.
 */
#include "game/features/chest/ChestVO.h"

namespace Zavrinto::Game {

const ResourceDefinition* ChestVO::GetContentDefinitionAt(int index) const
{
    const auto position = static_cast<std::size_t>(index);
    if (position < Content.IdleResources.size())
        return Content.IdleResources[position].Definition;
    const std::size_t rest = position - Content.IdleResources.size();
    return rest < Content.Resources.size() ? Content.Resources[rest].ResourceDefinition : nullptr;
}

} // namespace Zavrinto::Game
