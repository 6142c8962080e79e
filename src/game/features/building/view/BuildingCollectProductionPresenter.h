#pragma once

#include "game/features/building/view/BuildingBasePresenter.h"
#include "game/features/idle/IdleMessages.h"

namespace Engine {
class Animator;
}

namespace Zavrinto::Modules {
class IDateTimeProvider;
}

namespace Zavrinto::Game {

class ActionLocator;
class DefaultButton;
class ILootFeedbackService;

/// The collect button of a building that is run by hand. It belongs to the slot's production panel.
class BuildingCollectProductionPresenter final : public BuildingBasePresenter {
public:
    /// The animator's flag: there is something to collect.
    static constexpr char IsActiveParamId[] = "IsActive";

    Engine::Handle<DefaultButton> collectButton;
    Engine::Handle<Engine::Animator> animator;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Subscribe() override;
    void UpdateView() override { SetCollectProductionButton(); }

    bool CanCollectProduction() const;
    void SetCollectProductionButton();
    void OnProductionAutomated(const IdleMessages::ProductionAutomatedMessage& message);
    void OnProductionCollectable(const IdleMessages::ProductionCollectableMessage& message);
    void OnCollectButtonClicked();

    Engine::Inject<Modules::IDateTimeProvider> _dateTimeProvider;
    Engine::Inject<ILootFeedbackService> _lootFeedbackService;
    Engine::Inject<ActionLocator> _actionLocator;
};

} // namespace Zavrinto::Game
