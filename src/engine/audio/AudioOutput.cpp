/*
 * Gives access to the run's one sound output and opens the default device, unless a device is
 * already set.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/OpenAlDevice.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

AudioOutput& AudioOutput::Instance()
{
    return Global<AudioOutput>();
}

void AudioOutput::OpenDevice()
{
    if (!_device)
        _device = OpenDefaultAudioDevice();
    if (!_device)
        Log::Info("No sound device was found: the game runs in silence.");
}

} // namespace Engine
