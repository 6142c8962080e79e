#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "modules/audio/IAudioService.h"

namespace Engine {
class Toggle;
}

namespace Zavrinto::Modules {

/// Gives a piece of UI its sounds: on appearing, on disappearing, and on a press. Each is optional.
class AudioEvent final : public Engine::Component {
public:
    AudioContainerPtr enableSound;
    AudioContainerPtr disableSound;
    /// For a press of the button, and for the toggle being switched on. Set it before the first frame.
    AudioContainerPtr onTapSound;
    Engine::Handle<Engine::Toggle> toggle;

    /// `pointerDown` is a signal of `button`, whose class this layer does not know.
    void SetButton(Engine::Component& button, Engine::Signal<>& pointerDown);

private:
    void Start() override;
    void OnEnable() override { Play(enableSound); }
    void OnDisable() override { Play(disableSound); }

    void OnPointerDown() { Play(onTapSound); }
    void OnToggleChange(bool isOn);
    void Play(const AudioContainerPtr& sound) const;

    Engine::Inject<IAudioService> _audioService;
    Engine::Handle<Engine::Component> _button;
    Engine::Signal<>* _pointerDown = nullptr;
};

} // namespace Zavrinto::Modules
