/*
 * Unlocks the manager named by an unlock resource once the player holds exactly one of it.
 */
#include "game/features/managers/ManagerResourceTraitHandler.h"

#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/IManagerService.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/shell/DPL.h"
#include "schema/gamedesign-enums.pb.h"

namespace Zavrinto::Game {

void ManagerResourceTraitHandler::AmountChanged(const ManagerResourceTrait& trait, const ResourceVO& resource)
{
    if (trait.Type != UNLOCK || resource.Amount == 0)
        return;
    // Any amount other than 0 or 1, such as 2, is logged and unlocks nothing.
    if (resource.Amount != 1)
        return Core::CoreLogger::ErrorFormat(LoggerGame::Game_Error, {}, "Invalid state of manager resource: {0}",
                                             *resource.ResourceDefinition);
    // A missing manager is passed on so that UnlockManager logs it, whereas one already unlocked
    // is skipped quietly.
    if (!trait.Manager || !DPL::ManagerDataProvider().IsManagerUnlocked(*trait.Manager))
        _managerService.UnlockManager(trait.Manager);
}

} // namespace Zavrinto::Game
