/*
 * Links resource changes to manager unlocking: it checks the trait and the amount, then leaves
 * creating and announcing the manager to IManagerService.
 */
#pragma once

#include "game/design/definitions/ResourceTraits.h"
#include "game/features/resources/ITraitHandler.h"

namespace Zavrinto::Game {

class IManagerService;

/// Unlocks a manager when its unlock resource arrives.
class ManagerResourceTraitHandler final : public AbstractTraitHandler<ManagerResourceTrait> {
public:
    explicit ManagerResourceTraitHandler(IManagerService& managerService) : _managerService(managerService) {}

    void AmountChanged(const ManagerResourceTrait& trait, const ResourceVO& resource) override;

private:
    IManagerService& _managerService;
};

} // namespace Zavrinto::Game
