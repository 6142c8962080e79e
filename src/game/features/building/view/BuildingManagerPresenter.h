#pragma once

#include "game/features/building/view/BuildingBasePresenter.h"
#include "game/features/idle/IdleMessages.h"
#include "game/features/managers/ManagerMessages.h"
#include "game/features/quarter/QuarterMessages.h"

namespace Engine {
class Animator;
class Image;
} // namespace Engine

namespace Zavrinto::Core {
class IUiService;
}

namespace Zavrinto::Game {

class DefaultButton;
class IconFactory;

/// The button that calls a manager to a building, until it is automated. It belongs to the slot's production panel.
class BuildingManagerPresenter final : public BuildingBasePresenter {
public:
    /// The animator's flag: the button is shown.
    static constexpr char IsActiveParamId[] = "IsActive";

    Engine::Handle<DefaultButton> automateButton;
    Engine::Handle<Engine::Image> managerIcon;
    Engine::Handle<Engine::Animator> animator;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Subscribe() override;
    void UpdateView() override;

    void OnProductionAutomated(const IdleMessages::ProductionAutomatedMessage& message);
    void OnQuarterUpdated(const QuarterMessages::QuarterUpdatedMessage& message);
    void OnResourceUpdated(const IdleMessages::ResourceUpdatedMessage& message);
    void OnManagerUpdated(const ManagerMessages::ManagerUpdatedMessage& message);
    void OnAutomateButtonClicked();

    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<IconFactory> _iconFactory;
};

} // namespace Zavrinto::Game
