#pragma once

#include "content/theme/Element.h"

namespace Zavrinto::Content {

/// At scale 1. Everything on a card shrinks with it.
inline constexpr Engine::Vector2 RewardCardSize{280, 380};

/// How a card answers Animate.
enum class CardReveal {
    /// It swells and wobbles where it lies, so it also does without being animated.
    Swells,
    /// It jumps up from below, as out of a chest, and is out of sight until then.
    Rises
};

/// A Game::RewardCardView, face up.
Element RewardCard(float scale = 1, CardReveal reveal = CardReveal::Swells);
/// A Game::ManagerCardRewardCardView.
Element ManagerRewardCard(float scale = 1, CardReveal reveal = CardReveal::Swells);

} // namespace Zavrinto::Content
