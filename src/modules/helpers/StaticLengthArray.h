#pragma once

#include <vector>

namespace Zavrinto::Modules {

/// Storage of a fixed capacity that is filled from the front, for code that must not allocate every frame.
template <class T>
struct StaticLengthArray {
    int Count = 0;
    std::vector<T> Items;

    void Initialize(int length)
    {
        Items = std::vector<T>(length);
        Clear();
    }

    /// The items stay until they are overwritten.
    void Clear() { Count = 0; }
};

} // namespace Zavrinto::Modules
