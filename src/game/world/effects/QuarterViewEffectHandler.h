/*
 * Interface for showing effects on a quarter. The highlights and the floating effect are switched
 * on and off, with a handle each, whereas lifting and landing are fired once.
 */
#pragma once

#include "game/world/effects/FxMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

/// Shows the highlights and moving effects of the quarter that it is on, and releases them with it.
class QuarterViewEffectHandler final : public Engine::Component {
public:
    // ByScale stretches the whole object, while ByShape changes the area its particles come from.
    enum class ResizableEffectType { ByScale, ByShape };

    struct ResizableEffectData {
        ResizableEffectType ResizableType{};
        // When empty, the effect keeps the size it was spawned with.
        std::optional<Engine::Vector2Int> QuarterSize;
    };

    void ShowHighlightTileEffect(bool show);
    void ShowHighlightResizableEffect(bool show, std::optional<Engine::Vector2Int> size = {});
    void ShowMoveModeEffect(bool show, Engine::Vector2Int size);
    // No handle is kept, so this cannot be released from here and relies on the lifetime in its
    // registration.
    void ShowMoveModeLiftingEffect(const ResizableEffectData& data)
    {
        Spawn(EffectsId::MoveModeLifting, data, nullptr);
    }
    void ShowMoveModeLandingEffect(const ResizableEffectData& data)
    {
        Spawn(EffectsId::MoveModeLanding, data, nullptr);
    }
    void ShowMoveModeFloatingEffect(bool show, const ResizableEffectData& data);

private:
    using Effect = Engine::Handle<Engine::SceneObject>;

    void OnDestroy() override;
    void Show(bool show, EffectsId id, const ResizableEffectData& data, Effect& live);
    void Spawn(EffectsId id, const ResizableEffectData& data, Effect* remembered);

    Engine::Inject<Core::IMessageHubService> _messageHubService;
    // These handles are empty until the spawn is reported, and again after a release.
    Effect _highlightTileEffect;
    Effect _highlightResizableEffect;
    Effect _moveModeFloatingEffect;
};

} // namespace Zavrinto::Game
