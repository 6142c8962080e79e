#pragma once

#include "schema/communication.pb.h"

#include <stdexcept>

namespace Zavrinto::Server {

/// Thrown by a rule that will not do what a request asks. The request then changes nothing. The client shows the text
/// and reloads, so refuse only what is impossible.
struct Refusal : std::runtime_error {
    Refusal(ErrorType code, const std::string& text) : std::runtime_error(text), Code(code) {}

    ErrorType Code;
};

/// What `found` points to. Refuses when it is null; `what` is such as "The quarter".
template <class T>
T& Found(T* found, const std::string& what)
{
    if (!found)
        throw Refusal(NOT_FOUND, what + " was not found.");
    return *found;
}

} // namespace Zavrinto::Server
