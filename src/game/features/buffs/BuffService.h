/*
 * Connects the buff interface to the model, the clock and the portal. The service keeps no buffs
 * or results of its own, so a calculation reflects whatever the model holds at that moment.
 */
#pragma once

#include "game/features/buffs/IBuffService.h"
#include "modules/clock/IDateTimeProvider.h"

namespace Zavrinto::Core {
class IPortalService;
}

namespace Zavrinto::Game {

class IBuffModel;

class BuffService final : public IBuffService {
public:
    BuffService(IBuffModel& buffModel, Modules::IDateTimeProvider& dateTimeProvider,
                Core::IPortalService& portalService)
        : _buffModel(buffModel), _dateTimeProvider(dateTimeProvider), _portalService(portalService)
    {}

    void RemoveBuffs(const std::vector<BuffVO>& buffs) override;
    void UpdateBuffs(const std::vector<BuffVO>& buffs) override;
    double Calculate(const BuffQuery& query, double baseValue) const override;
    std::int64_t Calculate(const BuffQuery& query, std::int64_t baseValue) const override;
    Engine::TimeSpan Calculate(const BuffQuery& query, Engine::TimeSpan baseValue) const override;
    Modules::IdleNumber Calculate(const BuffQuery& query, Modules::IdleNumber baseValue) const override;

private:
    // Shared by the Calculate overloads, so the type of the base value has no influence on which
    // buffs count.
    std::vector<BuffImpactVO> GetImpacts(const BuffQuery& query) const;

    // Held by reference, as are the two below: they must outlive the service.
    IBuffModel& _buffModel;
    Modules::IDateTimeProvider& _dateTimeProvider;
    Core::IPortalService& _portalService;
};

} // namespace Zavrinto::Game
