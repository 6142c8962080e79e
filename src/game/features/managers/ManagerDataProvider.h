/*
 * Implements the manager queries on top of two references, the model for what the player owns and
 * the definitions for what the design offers. Both must outlive this object. Its methods are const
 * and only read, and the unlock and upgrade checks by definition go through GetManager, so they
 * agree on which managers are owned.
 */
#pragma once

#include "game/features/managers/IManagerDataProvider.h"

namespace Zavrinto::Game {

class IManagerModel;

class ManagerDataProvider final : public IManagerDataProvider {
public:
    ManagerDataProvider(IManagerModel& model, const IGameDefinitionDataProvider& definitions)
        : _model(model), _definitions(definitions)
    {}

    const Engine::OrderedMap<std::string, ManagerPtr>& GetManagers() const override;
    bool IsManagerUnlocked(const ManagerDefinition& definition) const override
    {
        // The model holds only owned managers, so being found there is what unlocked means.
        return GetManager(definition) != nullptr;
    }
    bool CanManagerBeUpgraded(const ManagerDefinition& definition) const override;
    bool CanManagerBeUpgraded(const ManagerVO& manager) const override;
    ManagerPtr GetManager(const ManagerDefinition& definition) const override;
    ManagerPtr GetManager(std::string_view definitionId) const override;
    const ManagerLevelDefinition* GetManagerNextLevel(const ManagerVO& manager) const override;
    // Accepts a null manager and returns null for it, unlike the methods that take a reference.
    const BuffDefinition* GetManagerBuffDefinition(const ManagerVO* manager, BuffTypesEnum buffType) const override;
    // Builds a new list from all resource definitions on each call, and GetManagerResource does so
    // too.
    std::vector<const ResourceDefinition*> GetAllManagerResources(ManagerResourceTraitType type) const override;
    const ResourceDefinition* GetManagerResource(const ManagerDefinition& definition,
                                                 ManagerResourceTraitType type) const override;
    bool IsManagerUpgradeRelevantResource(const std::vector<ResourceVO>& resources) const override;
    ManagerUpgradeDifferences GetManagerUpgradeDifferences(const ManagerVO& manager,
                                                           const ManagerLevelDefinition& nextLevel) const override;

private:
    IManagerModel& _model;
    const IGameDefinitionDataProvider& _definitions;
};

} // namespace Zavrinto::Game
