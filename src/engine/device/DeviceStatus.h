#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace Engine {

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };
BOOST_DESCRIBE_ENUM(BatteryStatus, Unknown, Charging, Discharging, NotCharging, Full)

/// The phone's battery. A Global, whose values a test may change; the stand-in is always plugged in.
struct Battery {
    /// From 0 to 1.
    float Level = 1;
    BatteryStatus Status = BatteryStatus::Full;
};

/// What the phone can draw. A Global, whose values a test may change.
struct GraphicsHardware {
    int SystemMemoryMegabytes = 4096;
    int GraphicsMemoryMegabytes = 2048;
    bool SupportsInstancing = true;
    bool SupportsHalfFloatTargets = true;
};

/// How much of the heap the program has allocated.
std::int64_t HeapBytesInUse();

} // namespace Engine
