#pragma once

#include "game/features/chest/view/OpenChestFlyItemView.h"

namespace Engine {
class Text;
}

namespace Zavrinto::Game {

class AssetIconWidget;
class QuarterPreviewTargetImage;

/// An item that announces an unlocked feature. No chest holds one yet.
class UnlockChestFlyItemView final : public OpenChestFlyItemView {
public:
    Engine::Handle<AssetIconWidget> assetIconWidget;
    Engine::Handle<QuarterPreviewTargetImage> quarterPreviewImage;
    Engine::Handle<Engine::Text> name;
    Engine::Handle<Engine::Text> info;
};

} // namespace Zavrinto::Game
