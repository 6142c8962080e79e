/*
 * Gives read access to buffs through the buff model and the design definitions. Lists are returned
 * by value, so they do not follow later changes.
 */
#pragma once

#include "game/features/buffs/IBuffDataProvider.h"

namespace Zavrinto::Game {

class IBuffModel;

class BuffDataProvider final : public IBuffDataProvider {
public:
    BuffDataProvider(IBuffModel& buffModel, const IGameDefinitionDataProvider& definitions)
        : _buffModel(buffModel), _definitions(definitions)
    {}

    std::vector<BuffVO> GetBySource(const GameDefinition& source) const override;
    std::vector<BuffVO> GetActiveBySource(const GameDefinition& source, Engine::DateTime now) const override;
    bool IsBuffFromManager(const BuffVO& buff) const override;

private:
    // Both are held by reference and must outlive the provider.
    IBuffModel& _buffModel;
    const IGameDefinitionDataProvider& _definitions;
};

} // namespace Zavrinto::Game
