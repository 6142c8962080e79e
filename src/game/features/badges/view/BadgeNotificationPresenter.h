#pragma once

#include "engine/core/Handle.h"
#include "game/features/badges/BadgeNotificationMessages.h"
#include "modules/helpers/ComponentWithMessageHub.h"

namespace Zavrinto::Game {

class BadgeView;

/// Shows one kind of badge on a button, as a number or as a mark. Its own object stays active.
class BadgeNotificationPresenter final : public Modules::ComponentWithMessageHub {
public:
    BadgeNotificationDataType type = BadgeNotificationDataType::None;
    bool useExclamationMark = false;
    Engine::Handle<BadgeView> badgeView;
    Engine::Handle<Engine::SceneObject> exclamationMark;

    /// Does nothing for another type than its own.
    void UpdatePresenter(BadgeNotificationDataType updatedType);

protected:
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }

private:
    void OnDataUpdated(const BadgeNotificationMessages::BadgeNotificationDataUpdatedMessage& message);
};

} // namespace Zavrinto::Game
