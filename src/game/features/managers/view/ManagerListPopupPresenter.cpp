/*
 * Shows every manager definition as a pooled card in a scrolling list, and the number owned
 * against the total. OnSetInitialData subscribes, builds the list and then scrolls to the
 * requested manager or to the top. Later messages rebuild the whole list through RefreshList,
 * which doesn't set the scroll position itself.
 */
#include "game/features/managers/view/ManagerListPopupPresenter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/view/ManagerListItemView.h"
#include "game/integration/localization/Loca.h"
#include "game/shell/DPL.h"
#include "game/ui/widgets/DesaturateShaderGroupMaterialSourceAndSettings.h"
#include "game/ui/widgets/ScrollRectExtensions.h"
#include "zavcore/ui/UiPool.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

constexpr float ScrollSeconds = 1;
constexpr Vector2 TopOfList{1, 1};

} // namespace

void ManagerListPopupPresenter::OnSetInitialData()
{
    Subscribe(this, &ManagerListPopupPresenter::OnManagerUpdated);
    Subscribe(this, &ManagerListPopupPresenter::OnResourceUpdated);
    RefreshList();

    // The cards have only just been placed, so the layout is brought up to date before anything
    // scrolls to a position that depends on it.
    LayoutRebuilder::ForceUpdateLayouts();
    if (HasUiData() && UiData().ManagerDefinition)
        CenterManager(*UiData().ManagerDefinition);
    else
        scrollRect->SetNormalizedPosition(TopOfList);

    // The guidance arrow waits for the full-screen message, also when the list is open already.
    UiPresenterKestro::OnOpened();
}

void ManagerListPopupPresenter::OnClosed()
{
    UiPresenterKestro::OnClosed();
    _uiPool->ReturnAllPooledChildren(managerListRoot);
}

void ManagerListPopupPresenter::OnResourceUpdated(const ResourceMessages::ResourceUpdatedMessage& message)
{
    // A rebuild fetches every card again, so resource changes that don't matter to upgrades are
    // left out.
    if (DPL::ManagerDataProvider().IsManagerUpgradeRelevantResource(message.ChangedResources))
        RefreshList();
}

void ManagerListPopupPresenter::RefreshList()
{
    // The old cards go back first; otherwise each refresh would add another full set under the
    // same root.
    _uiPool->ReturnAllPooledChildren(managerListRoot);

    const IManagerDataProvider& managers = DPL::ManagerDataProvider();
    const auto definitions = DPL::GameDefinitionDataProvider().GetAll<ManagerDefinition>();
    for (const ManagerDefinition* definition : definitions) {
        auto& item = _uiPool->Get<ManagerListItemView>(templateManagerListItem, *managerListRoot);
        // Managers that aren't owned are passed as null. No card is inactive here, so these show
        // the lock overlay.
        item.Initialize(*definition, managers.GetManager(*definition), false, *desaturationMaterials);
        // The guidance arrow finds a manager by this name.
        item.Object().SetName("ManagerCard_" + definition->DefinitionId);
        // Assigning by key replaces the entry from an earlier build, so CenterManager finds the
        // current card.
        _managerListItemViews[definition] = &item;
    }
    // With 5 managers owned out of 12 defined, the text is given 5 and 12.
    collectionCountText->SetText(Loca::GetText(LocaKeys::Base::ManagerPopup::CollectionCount,
                                               std::ssize(managers.GetManagers()), std::ssize(definitions)));
}

void ManagerListPopupPresenter::CenterManager(const ManagerDefinition& manager)
{
    // A definition without a card leaves the scroll position untouched.
    const auto item = _managerListItemViews.find(&manager);
    if (item == _managerListItemViews.end())
        return;
    ScrollRectExtensions::ScrollToCenter(*scrollRect, RectTransform::Of(item->second->Object()), ScrollSeconds,
                                         ScrollRectExtensions::ScrollRectAxis::Vertical);
}

} // namespace Zavrinto::Game
