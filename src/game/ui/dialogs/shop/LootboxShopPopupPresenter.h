#pragma once

#include "engine/scene/Template.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Zavrinto::Game {

class IChestDataProvider;
class IChestService;

/// The shop tab with the player's chests alone. A tap on a claimable one unboxes it.
class LootboxShopPopupPresenter final : public UiPresenterKestro<> {
public:
    /// Carries a LootboxShopView.
    Engine::Template lootboxShopTemplate;
    Engine::Handle<Engine::SceneObject> lootboxContainer;

private:
    void OnOpening() override;

    Engine::Inject<IChestDataProvider> _chestDataProvider;
    Engine::Inject<IChestService> _chestService;
};

/// Rebuilds the chest rows under `container`, each opening its chest when claimed. Rows are made anew, not pooled.
void UpdateLootboxViews(Engine::SceneObject& container, const Engine::Template& row, IChestDataProvider& chests,
                        IChestService& service);

} // namespace Zavrinto::Game
