#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Image;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

/// The box of the reward unboxing, with a count of what is still inside. Its animator paces the player's taps.
class LootboxView final : public Engine::Component {
public:
    static constexpr const char* ResetTrigger = "Reset";
    static constexpr const char* EnterTrigger = "Enter";
    static constexpr const char* ClickTrigger = "Click";
    static constexpr const char* SkipToEndTrigger = "SkipToEnd";
    static constexpr const char* EmptyState = "Loot_Empty";
    static constexpr const char* EnterState = "Loot_Enter";
    static constexpr const char* OpenState = "Loot_Open";

    Engine::Handle<Engine::Text> remainingRewardCounterText;
    Engine::Handle<Engine::Image> remainingRewardCounter;
    Engine::Handle<Engine::Animator> animator;

    void ResetAnimation();
    void EnterAnimation();
    void AnimateClick();
    void SkipToEnd();
    bool IsEnterFinished() const;
    bool IsOpenPlaying() const;

    void SetData(int rewardCount) { SetRemainingRewardCounter(rewardCount); }
    void SetRemainingRewardCounter(int count);
    void SetRemainingRewardCounterActive(bool active);
};

} // namespace Zavrinto::Game
