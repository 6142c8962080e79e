/*
 * Draws one manager's card from its definition, the owned manager if there is one, and an inactive
 * flag. Initialize must come first: it stores these and then runs the three refresh methods that
 * read them. Lock and upgrade states come from the data provider, while the level and the new flag
 * come from the owned manager.
 */
#include "game/features/managers/view/ManagerListItemView.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/view/ManagerProfileView.h"
#include "game/features/managers/view/ManagerProgressBarView.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/widgets/DefaultButton.h"
#include "game/ui/widgets/DesaturateShaderGroupWithSharedMaterial.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

namespace {

/// Level 1 comes with the manager, so the cards of one who is still to be found count towards the level after it.
const ManagerLevelDefinition* FirstLevelBoughtWithCards(const ManagerDefinition& manager)
{
    // TryGet points at the stored level pointer, or is null if there is no level 2. A manager with
    // a single level thus gives null, and its bar shows the maximum.
    const auto* level = manager.ManagerLevels.TryGet(2);
    return level ? *level : nullptr;
}

} // namespace

void ManagerListItemView::Initialize(const ManagerDefinition& definition, ManagerPtr manager, bool isInactive,
                                     DesaturateShaderGroupMaterialSourceAndSettings& materials)
{
    // Set before RefreshListItemView, which puts this same group into its normal or grey state.
    desaturateGroup->SetMaterialInstanceAndSettings(materials);
    _managerDefinition = &definition;
    _managerVO = std::move(manager);
    _isInactive = isInactive;
    RefreshListItemView();
    RefreshManagerProfileView();
    RefreshManagerCardProgressView();
}

void ManagerListItemView::RefreshListItemView()
{
    const IManagerDataProvider& managers = DPL::ManagerDataProvider();
    SetData(managers.IsManagerUnlocked(Definition()), managers.CanManagerBeUpgraded(Definition()),
            _managerVO && _managerVO->IsNew);
    viewButton->OnPointerClickAction.Add(this, &ManagerListItemView::OnListItemClicked);
}

void ManagerListItemView::RefreshManagerProfileView()
{
    managerProfileView->SetData(Definition());
    // Level 0 stands for a manager that isn't owned.
    managerProgressBarView->SetManagerLevel(_managerVO ? _managerVO->Level : 0);
}

void ManagerListItemView::RefreshManagerCardProgressView()
{
    // An owned manager counts cards towards the level after its own, one that isn't owned towards
    // level 2. Null means in both cases that no further level exists.
    const ManagerLevelDefinition* next =
        _managerVO ? _managerVO->NextLevelDefinition() : FirstLevelBoughtWithCards(Definition());
    if (next)
        managerProgressBarView->SetCardProgress(Definition(), *next);
    else
        managerProgressBarView->SetMaxLevel();
}

void ManagerListItemView::CullStatusChanged(bool isVisible)
{
    // The pointer check covers a notification that arrives before Initialize, when Definition()
    // would have no manager to return.
    if (isVisible && _managerDefinition)
        RefreshListItemView();
}

const ManagerDefinition& ManagerListItemView::Definition() const
{
    return Engine::Require(_managerDefinition, "The list item's manager");
}

// An inactive item hides the new badge, the lock overlay and the level bar, and is grey even when
// unlocked. The portrait's silhouette follows isUnlocked alone.
void ManagerListItemView::SetData(bool isUnlocked, bool canUpgrade, bool isNew)
{
    isNewInfo->SetActive(isNew && !_isInactive);
    lockedOverlay->SetActive(!isUnlocked && !_isInactive);
    managerProfileView->SetLocked(!isUnlocked);
    levelProgressContainer->SetActive(isUnlocked && !_isInactive);
    managerProgressBarView->SetIsUpgradeable(canUpgrade);
    desaturateGroup->SetState(!isUnlocked || _isInactive ? DesaturateGroupStates::DesaturatedAndHighlighted
                                                         : DesaturateGroupStates::Normal);
}

void ManagerListItemView::OnListItemClicked()
{
    // The popup takes the owned manager as its data, so a tap on one that isn't owned does
    // nothing.
    if (_managerVO && !_isInactive)
        _uiService->OpenUi(UiViews::ManagerUpgradePopup, UiLayers::PortraitPopups, _managerVO);
}

} // namespace Zavrinto::Game
