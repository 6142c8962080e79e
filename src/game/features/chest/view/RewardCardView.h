#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/container/Inject.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/design/DesignFwd.h"
#include "modules/audio/IAudioService.h"

namespace Engine {
class AnimationPlayer;
class Image;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

class AudioFactory;
class IconFactory;
class SimpleUiAnimation;

/// One reward as a card, which can pop in with the resource's sound and be turned over.
class RewardCardView : public Engine::Component {
public:
    Engine::Handle<SimpleUiAnimation> uiAnimation;
    Engine::Handle<Engine::Text> resourceName;
    Engine::Handle<Engine::Text> amountText;
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::SceneObject> amountContainer;
    Engine::Handle<Engine::SceneObject> rewardContainer;
    Engine::Handle<Engine::SceneObject> rewardCardBackground;
    Engine::Handle<Engine::SceneObject> rewardCardBackgroundBackwards;
    /// The player must know both clips by name.
    Engine::AnimationClip flipRewardCardToFrontAnimation;
    Engine::AnimationClip flipRewardCardToBackAnimation;
    Engine::Handle<Engine::AnimationPlayer> animationComponent;

    /// Without an icon it takes the resource's own. An empty amount is hidden, and so is a feature unlock's.
    void SetData(const ResourceDefinition& definition, std::string amount, Engine::SpritePtr customIcon = nullptr);
    void Animate(Engine::Callback<> onFinished = {});
    /// Skips to the end of the reveal.
    virtual void DisableAnimation();
    /// Back to where the reveal starts.
    void Reset();
    void UpdateRewardCardSide(bool showBackSide);
    void PlayFlipAnimation(bool toFront);

protected:
    Engine::Inject<IconFactory> iconFactory;

private:
    Engine::Inject<AudioFactory> _audioFactory;
    Engine::Inject<Modules::IAudioService> _audioService;
    Modules::AudioContainerPtr _sound;
};

} // namespace Zavrinto::Game
