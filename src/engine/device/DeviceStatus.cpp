/*
 * Adds the bytes in use in malloc's arenas to its separately mapped blocks.
 */
#include "engine/device/DeviceStatus.h"

#include <malloc.h>

namespace Engine {

std::int64_t HeapBytesInUse()
{
    const auto heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

} // namespace Engine
