#pragma once

#include "engine/core/Owner.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace Engine {

class NativeObject;

/// A class or a method is missing, or was called with the wrong types.
struct NativeException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What can cross the bridge. The empty value is both "null" and "no result".
using NativeValue =
    std::variant<std::monostate, bool, int, std::int64_t, float, std::string, std::shared_ptr<NativeObject>>;

/// The arguments of one native call.
struct NativeArgs {
    /// Throws NativeException when the argument is missing or of another type.
    template <class T>
    const T& Get(std::size_t index) const
    {
        const T* value = index < Values.size() ? std::get_if<T>(&Values[index]) : nullptr;
        if (!value)
            throw NativeException("Argument " + std::to_string(index) + " of a native call is missing or mistyped.");
        return *value;
    }

    std::vector<NativeValue> Values;
};

/// One of the phone's native classes, whose methods, static or not, are called by name. A stand-in derives from it and
/// defines its methods in its constructor. The NativeBridge keeps one object of each class for the whole run.
class NativeObject : public Owner, public std::enable_shared_from_this<NativeObject> {
public:
    using Method = std::function<NativeValue(const NativeArgs&)>;

    /// `Call<bool>("Contains", key)`. With NativeValue as the result, a null answer does not throw.
    template <class Result = void, class... Args>
    Result Call(const std::string& method, Args&&... args)
    {
        [[maybe_unused]] NativeValue result = Invoke(method, {{NativeValue(std::forward<Args>(args))...}});
        if constexpr (std::is_same_v<Result, NativeValue>) {
            return result;
        } else if constexpr (!std::is_void_v<Result>) {
            if (Result* value = std::get_if<Result>(&result))
                return std::move(*value);
            throw NativeException("The native method " + method + " returned another type.");
        }
    }

    NativeValue Invoke(const std::string& method, const NativeArgs& args);

    /// `body` takes the NativeArgs, and returns nothing or what converts to a NativeValue.
    template <class Body>
    void Define(const std::string& method, Body body)
    {
        _methods[method] = [body = std::move(body)](const NativeArgs& args) -> NativeValue {
            if constexpr (std::is_void_v<decltype(body(args))>) {
                body(args);
                return {};
            } else {
                return body(args);
            }
        };
    }

private:
    std::unordered_map<std::string, Method> _methods;
};

} // namespace Engine
