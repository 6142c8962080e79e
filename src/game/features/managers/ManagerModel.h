/*
 * Keeps the player's managers in memory and publishes a message for each one stored.
 * ManagerService writes to it and ManagerDataProvider reads from it, both through the interface.
 * Managers can be added or replaced but not removed.
 */
#pragma once

#include "engine/core/OrderedMap.h"
#include "game/features/FeaturesFwd.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

class IManagerModel {
public:
    virtual ~IManagerModel() = default;

    /// Adds or replaces, and announces it.
    virtual void UpdateManager(ManagerPtr manager) = 0;
    virtual const Engine::OrderedMap<std::string, ManagerPtr>& GetManagers() const = 0;
    virtual ManagerPtr GetManager(std::string_view definitionId) const = 0;
    // Looks up by the definition's id. ManagerModel's own overload hides this one, so call it
    // through the interface.
    ManagerPtr GetManager(const ManagerDefinition& definition) const;
};

/// Holds exactly the managers that the player owns.
class ManagerModel final : public IManagerModel {
public:
    explicit ManagerModel(Core::IMessageHubService& messageHubService) : _messageHubService(messageHubService) {}

    void UpdateManager(ManagerPtr manager) override;
    const Engine::OrderedMap<std::string, ManagerPtr>& GetManagers() const override { return _managers; }
    ManagerPtr GetManager(std::string_view definitionId) const override { return _managers.ValueOr(definitionId); }

private:
    Core::IMessageHubService& _messageHubService;
    // Keyed by definition id, so a manager stored again replaces its earlier entry.
    Engine::OrderedMap<std::string, ManagerPtr> _managers;
};

} // namespace Zavrinto::Game
