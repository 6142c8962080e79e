#pragma once

#include "engine/audio/IAudioDevice.h"

namespace Engine {

/// The system's default sound output; null when there is none.
std::shared_ptr<IAudioDevice> OpenDefaultAudioDevice();

} // namespace Engine
