/*
 * Returns a named chest view at once and adds its graphic when the asset has loaded. If the
 * chest's own asset yields no template, the default chest is loaded in its place, and both ways
 * end in the same step.
 */
#include "game/features/chest/view/ChestViewFactory.h"

#include "game/features/chest/ChestVO.h"

namespace Zavrinto::Game {

using namespace Engine;

ChestView& ChestViewFactory::Create(const ChestVO& chest, SceneObject& parent, Callback<ChestView&> onInstantiated)
{
    ChestView& view = Instantiate(parent);
    view.Object().SetName("chest_view_" + chest.ChestAssetId);
    SetChestGraphic(view, chest, std::move(onInstantiated));
    return view;
}

void ChestViewFactory::SetChestGraphic(ChestView& view, const ChestVO& chest, Callback<ChestView&> onInstantiated)
{
    const OnLoaded show(&view, [&view, onInstantiated](const Template& graphic) {
        // The view can be marked for destruction while the asset loads; then it gets no graphic
        // and the caller no callback.
        if (view.Object().IsDestroyPending())
            return;
        view.SetChestGraphics(graphic.Instantiate(view.Object()));
        onInstantiated(view);
    });
    const auto showOrFallBack = [this, show](const Template& graphic) {
        if (graphic)
            show(graphic);
        else
            LoadAsset(GetTemplatePath(DefaultChestId), show);
    };
    LoadAsset(GetTemplatePath(chest.ChestAssetId), {this, showOrFallBack}, &NoFallback);
}

} // namespace Zavrinto::Game
