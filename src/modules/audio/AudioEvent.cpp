#include "modules/audio/AudioEvent.h"

#include "engine/ui/controls/Toggle.h"

namespace Zavrinto::Modules {

void AudioEvent::SetButton(Engine::Component& button, Engine::Signal<>& pointerDown)
{
    _button = &button;
    _pointerDown = &pointerDown;
}

void AudioEvent::Start()
{
    if (!onTapSound)
        return;
    if (_button)
        _pointerDown->Add(this, &AudioEvent::OnPointerDown);
    if (toggle)
        toggle->OnValueChanged.Add(this, &AudioEvent::OnToggleChange);
}

void AudioEvent::OnToggleChange(bool isOn)
{
    if (isOn)
        Play(onTapSound);
}

void AudioEvent::Play(const AudioContainerPtr& sound) const
{
    // A view is also disabled when its context ends, and the service with it.
    if (IAudioService* service = sound ? _audioService.TryGet() : nullptr)
        service->PlayAudio(sound);
}

} // namespace Zavrinto::Modules
