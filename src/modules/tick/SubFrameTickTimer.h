#pragma once

#include <vector>

namespace Zavrinto::Modules {

/// Counts ticks of a fixed frequency in game time, also several a frame. Its user holds it by value.
class SubFrameTickTimer {
public:
    static constexpr float MaxFrequency = 10000;

    /// Starts counting from now.
    void Initialize();
    void SetFrequency(float ticksPerSecond);
    /// Lets these seconds count as elapsed at the next Tick.
    void AdvanceTime(float seconds) { _lastTickTime -= seconds; }
    /// When each period that has elapsed began, in seconds from now, the oldest first. Valid until the next call.
    const std::vector<float>& Tick();

private:
    float _frequency = 1;
    float _lastTickTime = 0;
    std::vector<float> _tickList;
};

} // namespace Zavrinto::Modules
