#pragma once

#include <cstdint>

namespace Engine {

/// Asks the processor to fetch the memory lines from `address` on, ahead of a loop reading them. The lines need not
/// all belong to one object: nothing is read, and a null address asks for nothing.
inline void PrefetchLines(const void* address, int lines)
{
    constexpr std::uintptr_t LineBytes = 64;
    const auto first = reinterpret_cast<std::uintptr_t>(address);
    for (int line = 0; first != 0 && line < lines; ++line)
        __builtin_prefetch(reinterpret_cast<const void*>(first + LineBytes * static_cast<std::uintptr_t>(line)));
}

} // namespace Engine
