#pragma once

#include "engine/animation/Tween.h"
#include "engine/container/Inject.h"
#include "game/features/loot/LootFeedbackRegistration.h"
#include "game/features/resources/ResourceMessages.h"
#include "zavcore/ui/SubPresenter.h"

#include <map>

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

class ILootFeedbackService;

/// Makes a HUD element the target of flying resources while its view is open, and sends gains of them on their way.
/// Every change of an accepted resource reaches the arrival callback: a gain as it lands, a loss at once.
class LootFeedbackRegistrationComponent final : public Core::SubPresenter,
                                                public LootFeedbackRegistration::ILootFeedbackRegistration {
public:
    using OnLootFeedbackArrivedCallback = Engine::Callback<const LootFeedbackResourcePtr&>;
    using OnLootFeedbackStartsCallback = Engine::Callback<const LootFeedbackResourcePtr&>;

    Engine::Handle<Engine::SceneObject> lootFeedbackTarget;
    /// Optional.
    Engine::Handle<Engine::SceneObject> wobbleTarget;
    float hudWobbleStrength = 0.1f;
    float hudWobbleDuration = 0.3f;
    float hudWobbleElasticity = 1;
    int hudWobbleVibrato = 10;

    /// A further call adds to the accepted ids, and replaces the rest.
    void Init(const std::vector<std::string>& definitionIds, int priority, OnLootFeedbackArrivedCallback onArrived = {},
              OnLootFeedbackStartsCallback onStarts = {});
    void TriggerLootFeedbackArrived(const LootFeedbackResourcePtr& resource) { _onLootFeedbackArrived(resource); }

    void OnOpening() override;
    void OnClosed() override;

    void OnUpdateWithoutFeedback(const LootFeedbackResourcePtr& resource) override;
    void OnLootItemArrived(const LootFeedbackResourcePtr& resource, int identifier) override;
    void OnLootFeedbackStarts(const LootFeedbackResourcePtr& resource) override { _onLootFeedbackStarts(resource); }
    LootFeedbackPosition GetTargetPosition() override;
    void SetPendingLootFeedback(const LootFeedbackResourcePtr& resource, int identifier) override;
    std::vector<LootFeedbackResourcePtr> GetPendingLootFeedback() const override;

private:
    bool Accepts(const std::string& definitionId) const;
    std::string RegistrationId() const;
    void Register();
    void OnResourceUpdatedMessage(const ResourceMessages::ResourceUpdatedMessage& message);
    void Wobble();

    Engine::Inject<ILootFeedbackService> _lootFeedbackService;
    Engine::Inject<Core::IMessageHubService> _messageHubService;
    std::vector<std::string> _lootFeedbackRegistrationDefinitionIds;
    int _priority = 0;
    bool _isRegistered = false;
    OnLootFeedbackStartsCallback _onLootFeedbackStarts;
    OnLootFeedbackArrivedCallback _onLootFeedbackArrived;
    Engine::Tween _punchScaleTween;
    std::map<int, LootFeedbackResourcePtr> _pendingLootFeedback;
};

} // namespace Zavrinto::Game
