#pragma once

#include "engine/audio/IAudioDevice.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The run's sound output. A Global. It has no device until whoever opens a window asks for one; without it, sources
/// behave just the same, in silence.
class AudioOutput {
public:
    static AudioOutput& Instance();

    /// A machine without a sound device gets one line in the log.
    void OpenDevice();
    void SetDevice(std::shared_ptr<IAudioDevice> device) { _device = std::move(device); }
    /// Null when there is none.
    IAudioDevice* Device() const { return _device.get(); }

    /// Holds every sound where it is, as a paused application does too.
    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused) { _paused = paused; }
    bool HasListener() const { return _listeners > 0; }
    /// Stops the device's mixing altogether, for a game that is not shown.
    void SetDeviceSuspended(bool suspended)
    {
        if (_device)
            _device->SetSuspended(suspended);
    }

private:
    friend class AudioListener;

    std::shared_ptr<IAudioDevice> _device;
    int _listeners = 0;
    bool _paused = false;
};

/// Sound is heard only while one of these is enabled.
class AudioListener final : public Component {
private:
    void OnEnable() override { ++AudioOutput::Instance()._listeners; }
    void OnDisable() override { --AudioOutput::Instance()._listeners; }
};

} // namespace Engine
