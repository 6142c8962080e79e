#pragma once

#include "engine/core/Callback.h"

#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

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
    std::shared_ptr<const Engine::Sprite> Icon;
    /// Optional.
    Engine::Callback<ToastNotificationView&> OnClick;
};

} // namespace Zavrinto::Game
