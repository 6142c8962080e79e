/*
 * Creates upgrade badges under a given parent from the template that the catalogue names; the base
 * class does the instantiating.
 */
#pragma once

#include "game/assets/TemplateViewFactory.h"
#include "game/features/quarter/view/QuarterUpgradeNotificationView.h"

namespace Zavrinto::Game {

/// Makes the quarters' upgrade badges.
class QuarterUpgradeNotificationViewFactory final : public TemplateViewFactory<QuarterUpgradeNotificationView> {
public:
    QuarterUpgradeNotificationView& Create(Engine::SceneObject& parent) const { return Instantiate(parent); }

private:
    Engine::AssetReference TemplateAssetReference() const override
    {
        return _templateCatalogue->QuarterUpgradeNotificationView;
    }
};

} // namespace Zavrinto::Game
