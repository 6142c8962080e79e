#pragma once

#include "engine/container/Inject.h"
#include "engine/routines/Routine.h"
#include "modules/helpers/ComponentWithMessageHub.h"

namespace Engine {
class Image;
}

namespace Zavrinto::Modules {
class IDateTimeProvider;
}

namespace Zavrinto::Game {

class IChestDataProvider;
class IconFactory;
class ToggleView;

/// The badge on the shop tab: on, with the chest's icon, while a chest can be claimed. It waits in real time for the
/// next one, and looks again on every change of the chests.
class LootboxShopNotificationPresenter final : public Modules::ComponentWithMessageHub {
public:
    Engine::Handle<ToggleView> notificationToggle;
    Engine::Handle<Engine::Image> notificationIcon;

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateContent();
    Engine::Routine WaitThenUpdate(float seconds);

    Engine::Inject<IChestDataProvider> _chestDataProvider;
    Engine::Inject<Modules::IDateTimeProvider> _dateTimeProvider;
    Engine::Inject<IconFactory> _iconFactory;
    Engine::RoutineHandle _updateCoroutine;
};

} // namespace Zavrinto::Game
