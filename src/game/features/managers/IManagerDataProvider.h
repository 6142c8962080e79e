/*
 * Read-only questions about managers: which ones the player owns, what their next level costs and
 * brings, and which resources belong to them. Lookups that find nothing return null instead of
 * failing, so callers have to test the pointers. Methods that take a definition also work for
 * managers not yet owned, while those that take a ManagerVO need an owned one.
 */
#pragma once

#include "engine/core/OrderedMap.h"
#include "game/features/FeaturesFwd.h"
#include "game/features/resources/ResourceVO.h"

namespace Zavrinto::Game {

/// What a manager's next level changes, in whole numbers.
struct ManagerUpgradeDifferences {
    BuffTypesEnum BuffType{};
    // 1 when no level reached so far has a buff of this type.
    int CurrentBuffValue = 0;
    int NextBuffValue = 0;
};

class IManagerDataProvider {
public:
    virtual ~IManagerDataProvider() = default;

    virtual const Engine::OrderedMap<std::string, ManagerPtr>& GetManagers() const = 0;
    virtual bool IsManagerUnlocked(const ManagerDefinition& definition) const = 0;
    // False for a manager that is not owned, that is at its top level or whose next level the
    // player can't afford.
    virtual bool CanManagerBeUpgraded(const ManagerDefinition& definition) const = 0;
    virtual bool CanManagerBeUpgraded(const ManagerVO& manager) const = 0;
    /// Null for one that the player doesn't own.
    virtual ManagerPtr GetManager(const ManagerDefinition& definition) const = 0;
    virtual ManagerPtr GetManager(std::string_view definitionId) const = 0;
    // Null at the top level.
    virtual const ManagerLevelDefinition* GetManagerNextLevel(const ManagerVO& manager) const = 0;
    /// The buff of that kind from the highest level reached that has one.
    virtual const BuffDefinition* GetManagerBuffDefinition(const ManagerVO* manager, BuffTypesEnum buffType) const = 0;
    virtual std::vector<const ResourceDefinition*> GetAllManagerResources(ManagerResourceTraitType type) const = 0;
    // Null when no resource of that type names this manager.
    virtual const ResourceDefinition* GetManagerResource(const ManagerDefinition& definition,
                                                         ManagerResourceTraitType type) const = 0;
    virtual bool IsManagerUpgradeRelevantResource(const std::vector<ResourceVO>& resources) const = 0;
    virtual ManagerUpgradeDifferences GetManagerUpgradeDifferences(const ManagerVO& manager,
                                                                   const ManagerLevelDefinition& nextLevel) const = 0;
};

} // namespace Zavrinto::Game
