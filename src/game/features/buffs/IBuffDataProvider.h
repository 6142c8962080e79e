/*
 * Read-only access to buffs through the definition they come from.
 */
#pragma once

#include "game/features/buffs/BuffVO.h"

namespace Zavrinto::Game {

class IBuffDataProvider {
public:
    virtual ~IBuffDataProvider() = default;

    /// Ended buffs too.
    virtual std::vector<BuffVO> GetBySource(const GameDefinition& source) const = 0;
    // The caller supplies the moment, so several lookups can share one `now`.
    virtual std::vector<BuffVO> GetActiveBySource(const GameDefinition& source, Engine::DateTime now) const = 0;
    virtual bool IsBuffFromManager(const BuffVO& buff) const = 0;
};

} // namespace Zavrinto::Game
