#pragma once

#include "game/features/buffs/BuffQuery.h"
#include "game/features/buffs/BuffVO.h"
#include "modules/idle_number/IdleNumber.h"

namespace Zavrinto::Game {

/// Stores buffs, and is the one way to compute a buffed value. It caches nothing.
class IBuffService {
public:
    virtual ~IBuffService() = default;

    virtual void RemoveBuffs(const std::vector<BuffVO>& buffs) = 0;
    virtual void UpdateBuffs(const std::vector<BuffVO>& buffs) = 0;
    virtual double Calculate(const BuffQuery& query, double baseValue) const = 0;
    virtual std::int64_t Calculate(const BuffQuery& query, std::int64_t baseValue) const = 0;
    virtual Engine::TimeSpan Calculate(const BuffQuery& query, Engine::TimeSpan baseValue) const = 0;
    virtual Modules::IdleNumber Calculate(const BuffQuery& query, Modules::IdleNumber baseValue) const = 0;
};

} // namespace Zavrinto::Game
