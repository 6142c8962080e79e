#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace Zavrinto::Game {

class ToastNotificationView;

enum class ToastType { Quest, Archipelago, Pet };

/// Names for IconFactory::GetGenericIcon.
namespace ToastNotificationIcons {
inline constexpr char Archipelago[] = "Archipelago";
inline constexpr char Quest[] = "Quest";
inline constexpr char Animal[] = "Animal";
} // namespace ToastNotificationIcons

/// What one toast shows, with its texts as they stand.
struct ToastViewData {
    ToastType Type = ToastType::Quest;
    std::string Headline;
    std::string Description;
    Engine::SpritePtr Icon;
    /// Optional.
    Engine::Callback<ToastNotificationView&> OnClick;
};

} // namespace Zavrinto::Game
