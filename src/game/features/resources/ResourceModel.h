/*
 * Declares the store behind IResourceDataProvider, which ResourceService fills and other code
 * reads through the interface. The using lines are needed because an override hides the base
 * class's other overloads of the same name, such as those taking a definition. Reads return
 * copies, so changing a result never changes the store.
 */
#pragma once

#include "engine/core/OrderedMap.h"
#include "game/features/resources/IResourceDataProvider.h"

namespace Zavrinto::Game {

/// Owns the player's integer resources. Only ResourceService writes to it.
class ResourceModel final : public IResourceDataProvider {
public:
    using IResourceDataProvider::GetResource;
    using IResourceDataProvider::GetResourceAmount;
    using IResourceDataProvider::GetUnbuyableResources;
    using IResourceDataProvider::HasNeededResources;

    explicit ResourceModel(const IGameDefinitionDataProvider& definitions) : _definitions(definitions) {}

    ResourceList GetAllResources() const override { return Resources.Values(); }
    // Not const, since it may insert an entry of 0; GetMissingResources and
    // GetResourcesLeftInInventory call it and share that effect.
    ResourceVO GetResource(std::string_view definitionId) override;
    ResourceList GetResources(const std::vector<const ResourceDefinition*>& definitions) override;
    std::int64_t GetResourceAmount(std::string_view definitionId) const override;
    ResourceList GetMissingResources(const ResourceList& costs) override;
    ResourceList GetResourcesLeftInInventory(ResourceList changes) override;
    ResourceList GetPositiveResources(ResourceList resources) const override;
    ResourceList GetNegativeResources(ResourceList resources) const override;
    ResourceList GetUnbuyableResources(ResourceList resources) const override;
    std::set<const ResourceDefinition*> GetUnlockedResources() const override;
    std::string GetChestAssetId(const ResourceChangesVO& changes) const override;
    bool HasNeededResource(const ResourceVO& resource) const override;
    bool HasNeededResources(const ResourceList& resources) const override;
    const ResourceDefinition& GetIdleResourceDefinition() const override;

    // The key must equal the DefinitionId of its entry. Writing here announces nothing, so changes
    // go through ResourceService, which publishes the message.
    Engine::OrderedMap<std::string, ResourceVO> Resources;

private:
    const IGameDefinitionDataProvider& _definitions;
};

} // namespace Zavrinto::Game
