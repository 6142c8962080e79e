#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A mono sound. Its samples are made only when a device is to play it, so a silent run never pays for them.
struct AudioClip {
    std::string Name;
    int SampleRate = 0;
    /// In seconds.
    float Length = 0;
    /// May run on a worker thread, so it must touch nothing of the engine.
    std::function<std::vector<std::int16_t>()> MakeSamples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace Engine
