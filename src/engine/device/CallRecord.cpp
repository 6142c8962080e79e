/*
 * Keeps the latest 256 calls: the oldest makes room for a new one, and taking them empties the
 * list.
 */
#include "engine/device/CallRecord.h"

#include <utility>

namespace Engine {

namespace {

constexpr std::size_t MaxCalls = 256;

} // namespace

std::vector<std::string> CallRecord::TakeCalls()
{
    return std::exchange(_calls, {});
}

void CallRecord::Record(std::string call)
{
    if (_calls.size() == MaxCalls)
        _calls.erase(_calls.begin());
    _calls.push_back(std::move(call));
}

} // namespace Engine
