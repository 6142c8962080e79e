#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Engine {

/// The call is not allowed in the object's present state.
struct InvalidOperationException : std::logic_error {
    using std::logic_error::logic_error;
};

struct NotSupportedException : std::logic_error {
    using std::logic_error::logic_error;
};

/// Something that had to be there is absent or destroyed.
struct MissingReferenceException : std::logic_error {
    using std::logic_error::logic_error;
};

/// A text or a pattern is malformed.
struct FormatException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a pointer or an optional holds; throws, naming `what`, when it is empty.
template <class Pointer>
decltype(auto) Require(Pointer&& pointer, const char* what)
{
    if (!pointer)
        throw MissingReferenceException(std::string(what) + " is missing.");
    return *pointer;
}

/// What is said of a thrown value that is not a std::exception.
inline constexpr const char* UnknownExceptionText = "An exception of an unknown type.";

/// The message of the exception being handled, whatever was thrown. Only for use inside a catch block.
inline std::string CurrentExceptionText()
{
    try {
        throw;
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return UnknownExceptionText;
    }
}

} // namespace Engine
