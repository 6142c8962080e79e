#pragma once

#include "engine/time/DateTime.h"
#include "modules/idle_number/IdleNumber.h"

namespace Zavrinto::Game {

/// A building's production cycle.
struct ProductionVO {
    ProductionVO() = default;
    ProductionVO(Engine::DateTime lastCollectTime, bool automated)
        : Automated(automated), LastCollectTime(lastCollectTime)
    {}

    /// These two are cached with their buffs applied.
    Modules::IdleNumber ProductionPerCycle;
    Engine::TimeSpan ProductionDuration;
    bool Automated = false;
    /// When the running cycle began.
    Engine::DateTime LastCollectTime;

    Engine::DateTime NextCollectTime() const { return LastCollectTime + ProductionDuration; }
    bool IsReadyAt(Engine::DateTime time) const { return time > NextCollectTime(); }
    Modules::IdleNumber GetProductionPerSecond() const
    {
        return ProductionPerCycle / ProductionDuration.TotalSeconds();
    }

    void UpdateCachedProduction(Modules::IdleNumber perCycle, Engine::TimeSpan duration);
    void StartProduction(Engine::DateTime time) { LastCollectTime = time; }
    void AutomateProduction(Engine::DateTime /*time*/) { Automated = true; }

    /// The whole cycles up to `now`, but no later than `inactiveProductionDuration` seconds after `inactivityStart`.
    int GetProducedCyclesInTime(Engine::DateTime now, Engine::DateTime inactivityStart,
                                int inactiveProductionDuration) const;
    /// The start of the running cycle once those are collected; the part of it already run is kept.
    Engine::DateTime GetCaughtUpCollectTime(Engine::DateTime now, Engine::DateTime inactivityStart,
                                            int inactiveProductionDuration) const;
};

} // namespace Zavrinto::Game
