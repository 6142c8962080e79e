/*
 * Declares the popup that lists the managers, with its card template, the root that holds the
 * cards and a lookup from definition to card. Manager messages rebuild the list directly, while
 * resource messages are filtered first.
 */
#pragma once

#include "engine/scene/Template.h"
#include "game/features/managers/ManagerListPopupUiData.h"
#include "game/features/managers/ManagerMessages.h"
#include "game/features/resources/ResourceMessages.h"
#include "game/integration/ui/UiPresenterKestro.h"

#include <map>

namespace Engine {
class ScrollView;
class Text;
} // namespace Engine

namespace Zavrinto::Core {
class UiPool;
}

namespace Zavrinto::Game {

class DesaturateShaderGroupMaterialSourceAndSettings;
class ManagerListItemView;

/// The managers tab: every manager of the game, found or not. It rebuilds the list whenever one of them may change.
class ManagerListPopupPresenter final : public UiPresenterKestro<ManagerListPopupUiData> {
public:
    Engine::Template templateManagerListItem;
    Engine::Handle<Engine::Text> collectionCountText;
    // Parent of the pooled cards. Each rebuild, and closing, returns all of its pooled children.
    Engine::Handle<Engine::SceneObject> managerListRoot;
    // One object shared by all cards; RefreshList passes it to each of them.
    Engine::Handle<DesaturateShaderGroupMaterialSourceAndSettings> desaturationMaterials;
    Engine::Handle<Engine::ScrollView> scrollRect;

private:
    void OnSetInitialData() override;
    void OnClosed() override;

    void OnManagerUpdated(const ManagerMessages::ManagerUpdatedMessage&) { RefreshList(); }
    void OnResourceUpdated(const ResourceMessages::ResourceUpdatedMessage& message);
    void RefreshList();
    void CenterManager(const ManagerDefinition& manager);

    Engine::Inject<Core::UiPool> _uiPool;
    // Filled by RefreshList and read by CenterManager. The key is an address, so a lookup needs
    // the same definition object, not an equal copy.
    std::map<const ManagerDefinition*, Engine::Handle<ManagerListItemView>> _managerListItemViews;
};

} // namespace Zavrinto::Game
