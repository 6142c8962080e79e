#pragma once

#include "engine/container/Inject.h"
#include "engine/scene/Component.h"
#include "game/features/managers/ManagerVO.h"
#include "game/ui/widgets/ScrollRectCulledElement.h"

namespace Zavrinto::Core {
class IUiService;
}

namespace Zavrinto::Game {

class DefaultButton;
class DesaturateShaderGroupMaterialSourceAndSettings;
class DesaturateShaderGroupWithSharedMaterial;
class ManagerProfileView;
class ManagerProgressBarView;

/// One manager in a list. It follows no messages: whoever owns the list initialises it again.
class ManagerListItemView final : public Engine::Component, public IScrollRectCullNotificationReceiver {
public:
    Engine::Handle<ManagerProfileView> managerProfileView;
    Engine::Handle<ManagerProgressBarView> managerProgressBarView;
    Engine::Handle<DesaturateShaderGroupWithSharedMaterial> desaturateGroup;
    Engine::Handle<Engine::SceneObject> lockedOverlay;
    Engine::Handle<Engine::SceneObject> isNewInfo;
    Engine::Handle<Engine::SceneObject> levelProgressContainer;
    Engine::Handle<DefaultButton> viewButton;

    /// `manager` is null for one that the player doesn't own. An inactive item is grey and ignores taps.
    void Initialize(const ManagerDefinition& definition, ManagerPtr manager, bool isInactive,
                    DesaturateShaderGroupMaterialSourceAndSettings& materials);
    void RefreshListItemView();
    void RefreshManagerProfileView();
    void RefreshManagerCardProgressView();

    void CullStatusChanged(bool isVisible) override;

private:
    const ManagerDefinition& Definition() const;
    void SetData(bool isUnlocked, bool canUpgrade, bool isNew);
    void OnListItemClicked();

    Engine::Inject<Core::IUiService> _uiService;
    const ManagerDefinition* _managerDefinition = nullptr;
    ManagerPtr _managerVO;
    bool _isInactive = false;
};

} // namespace Zavrinto::Game
