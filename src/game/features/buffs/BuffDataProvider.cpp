/*
 * Answers questions about buffs from the model, and uses the design definitions to tell where a
 * buff came from.
 */
#include "game/features/buffs/BuffDataProvider.h"

#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/features/buffs/BuffModel.h"

namespace Zavrinto::Game {

std::vector<BuffVO> BuffDataProvider::GetBySource(const GameDefinition& source) const
{
    return _buffModel.GetBySource(source);
}

std::vector<BuffVO> BuffDataProvider::GetActiveBySource(const GameDefinition& source, Engine::DateTime now) const
{
    std::vector<BuffVO> buffs = GetBySource(source);
    // The list is a copy, so dropping inactive buffs leaves the model's own alone.
    std::erase_if(buffs, [now](const BuffVO& buff) { return !buff.IsActiveAt(now); });
    return buffs;
}

bool BuffDataProvider::IsBuffFromManager(const BuffVO& buff) const
{
    // The id is optional and must be present before it is read.
    return buff.Source.SourceDefinitionId && _definitions.Get<ManagerDefinition>(*buff.Source.SourceDefinitionId);
}

} // namespace Zavrinto::Game
