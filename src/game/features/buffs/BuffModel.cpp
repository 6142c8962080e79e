/*
 * Holds the buffs in one list and announces changes through the message hub. Adding and removing
 * both go through FindMatch, so Matches decides what counts as the same buff. The list is changed
 * before the message goes out, so a listener that asks the model sees the new state.
 */
#include "game/features/buffs/BuffModel.h"

#include "game/features/buffs/BuffMessages.h"

namespace Zavrinto::Game {

void BuffModel::Remove(const BuffVO& buff)
{
    const auto stored = FindMatch(buff);
    if (stored == _buffs.end())
        return;
    // Moved out before the erase, since the message reports the stored buff and not the argument
    // that matched it.
    const BuffMessages::BuffRemovedMessage removed{.Buff = std::move(*stored)};
    _buffs.erase(stored);
    _messageHubService.Publish(removed);
}

void BuffModel::AddOrReplaceBuff(const BuffVO& buff)
{
    if (const auto stored = FindMatch(buff); stored != _buffs.end())
        *stored = buff;
    else
        _buffs.push_back(buff);
    _messageHubService.Publish(BuffMessages::BuffUpdatedMessage{.Buff = buff});
}

std::vector<BuffVO> BuffModel::GetByType(BuffTypesEnum type) const
{
    std::vector<BuffVO> found;
    std::ranges::copy_if(_buffs, std::back_inserter(found),
                         [&](const BuffVO& buff) { return buff.Impact.Type == type; });
    return found;
}

std::vector<BuffVO> BuffModel::GetBySource(const GameDefinition& source) const
{
    std::vector<BuffVO> found;
    // A buff without a source definition id is never equal to one, so it is left out.
    std::ranges::copy_if(_buffs, std::back_inserter(found),
                         [&](const BuffVO& buff) { return buff.Source.SourceDefinitionId == source.DefinitionId; });
    return found;
}

std::vector<BuffVO>::iterator BuffModel::FindMatch(const BuffVO& buff)
{
    return std::ranges::find_if(_buffs, [&](const BuffVO& stored) { return stored.Matches(buff); });
}

} // namespace Zavrinto::Game
