#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

/// One reader of outside data, fed whatever the fuzzer makes up. A reader may refuse its input by throwing; crashes,
/// hangs, leaks and undefined behaviour are what the fuzzer looks for.
namespace Fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// Runs `read`, taking a thrown refusal as an answer.
template <class Read>
void Refusable(Read&& read)
{
    try {
        read();
    } catch (const std::exception&) {
    }
}

} // namespace Fuzz
