#pragma once

#include "game/features/loot/LootFeedbackPosition.h"
#include "game/features/loot/LootFeedbackResource.h"

#include <vector>

namespace Zavrinto::Game {

/// A HUD element's offer to receive flying items of some resources.
struct LootFeedbackRegistration {
    /// The element itself, which must be an Engine::Owner. Once it has died it hears nothing more.
    class ILootFeedbackRegistration {
    public:
        virtual ~ILootFeedbackRegistration() = default;

        /// The item flies to another target, so this one should show the gain at once.
        virtual void OnUpdateWithoutFeedback(const LootFeedbackResourcePtr& resource) = 0;
        virtual void OnLootItemArrived(const LootFeedbackResourcePtr& resource, int identifier) = 0;
        virtual void OnLootFeedbackStarts(const LootFeedbackResourcePtr& resource) = 0;
        virtual LootFeedbackPosition GetTargetPosition() = 0;
        virtual void SetPendingLootFeedback(const LootFeedbackResourcePtr& resource, int identifier) = 0;
        /// What is still under way to this target.
        virtual std::vector<LootFeedbackResourcePtr> GetPendingLootFeedback() const = 0;
    };

    /// Unique among the registrations.
    std::string Id;
    /// The highest gets the item, and the later of two equal ones. A negative one never does.
    int Priority = 0;
    /// The definition ids that it accepts.
    std::vector<std::string> Resources;
    Engine::Handle<ILootFeedbackRegistration> LootFeedbackInterface;
};

} // namespace Zavrinto::Game
