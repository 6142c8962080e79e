/*
 * Builds a new row for each chest when the popup opens and again on a chest message, and passes a
 * row's click on to the chest service.
 */
#include "game/ui/dialogs/shop/LootboxShopPopupPresenter.h"

#include "engine/scene/SceneObject.h"
#include "game/features/chest/ChestMessages.h"
#include "game/features/chest/IChestDataProvider.h"
#include "game/features/chest/IChestService.h"
#include "game/ui/dialogs/shop/LootboxShopView.h"
#include "modules/helpers/TransformExtensions.h"

namespace Zavrinto::Game {

using namespace Engine;

void UpdateLootboxViews(SceneObject& container, const Template& row, IChestDataProvider& chests, IChestService& service)
{
    // The container is emptied first, so it must hold nothing but these rows.
    Modules::TransformExtensions::RemoveAllChildren(container);
    for (const ChestPtr& chest : chests.GetChests()) {
        auto& view = Require(row.Instantiate(container).GetComponentInChildren<LootboxShopView>(), "A chest row");
        view.SetData(chest);
        // The handler holds the service by reference, so the service must outlive the rows.
        view.Clicked.Add(&view, [&service](const ChestPtr& clicked) { service.OpenChest(clicked); });
    }
}

void LootboxShopPopupPresenter::OnOpening()
{
    UiPresenterKestro::OnOpening();
    const auto update = [this] {
        UpdateLootboxViews(*lootboxContainer, lootboxShopTemplate, *_chestDataProvider, *_chestService);
    };
    Subscribe<ChestMessages::ChestUpdatedMessage>(this, update);
    update();
}

} // namespace Zavrinto::Game
