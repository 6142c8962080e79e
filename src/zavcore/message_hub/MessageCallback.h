#pragma once

#include "engine/core/Callback.h"
#include "engine/core/TypeName.h"
#include "zavcore/message_hub/IMessage.h"

#include <cstring>
#include <memory>

namespace Zavrinto::Core {

/// A message of any type, while it is being published.
struct MessageView {
    template <HubMessage T>
    static MessageView Of(const T& message)
    {
        const auto copy = [](const IMessage& original) -> std::shared_ptr<const IMessage> {
            return std::make_shared<T>(static_cast<const T&>(original));
        };
        return {Engine::TypeIdOf<T>(), &message, copy};
    }

    /// Null for a message of another type.
    template <HubMessage T>
    const T* As() const
    {
        return Type == Engine::TypeIdOf<T>() ? static_cast<const T*>(Message) : nullptr;
    }

    Engine::TypeId Type;
    const IMessage* Message;
    std::shared_ptr<const IMessage> (*Copy)(const IMessage&);
};

using WatchCallback = Engine::Callback<const MessageView&>;

/// A callback for one message type. Two are equal when they are the same method of one object, or copies of each other.
/// It is flat, so that a delivery reaches a method through one indirect call: the method itself is kept in `Key`.
/// Copies of a lambda's callback share the lambda.
struct MessageCallback {
    /// `function` is a method of `target` or a lambda, and takes the message or nothing.
    template <HubMessage T, class Target, class Function>
    static MessageCallback Of(Target* target, Function function)
    {
        MessageCallback callback;
        callback.Type = Engine::TypeIdOf<T>();
        callback.TargetLifetime = target->GetLifetime();
        if constexpr (std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>) {
            static_assert(sizeof(Function) <= sizeof(Engine::CallbackKey));
            std::memcpy(callback.Key.data(), &function, sizeof(Function));
            callback.Data = const_cast<void*>(static_cast<const void*>(target));
            callback.Invoke = &CallFunction<T, Target, Function>;
        } else {
            callback.Key = Engine::NextCallbackKey();
            auto lambda = std::make_shared<Function>(std::move(function));
            callback.Data = lambda.get();
            callback.Lambda = std::move(lambda);
            callback.Invoke = &CallLambda<T, Function>;
        }
        return callback;
    }

    /// Does nothing once the target has died. The call may destroy this object: nothing of it is read afterwards.
    void operator()(const IMessage& message) const
    {
        if (TargetLifetime.IsAlive())
            Invoke(*this, message);
    }

    bool operator==(const MessageCallback& other) const
    {
        return Type == other.Type && Key == other.Key && TargetLifetime == other.TargetLifetime;
    }

    Engine::TypeId Type = nullptr;
    Engine::CallbackKey Key{};
    Engine::Lifetime TargetLifetime;
    /// The target of a method, or the lambda.
    void* Data = nullptr;
    void (*Invoke)(const MessageCallback&, const IMessage&) = nullptr;
    /// Holds the lambda; empty for a method or a function.
    std::shared_ptr<void> Lambda;

private:
    template <class T, class Target, class Function>
    static void CallFunction(const MessageCallback& callback, const IMessage& message)
    {
        Function function;
        std::memcpy(&function, callback.Key.data(), sizeof(Function));
        if constexpr (std::is_member_function_pointer_v<Function>) {
            auto* target = static_cast<Target*>(callback.Data);
            if constexpr (std::is_invocable_v<Function, Target*, const T&>)
                (target->*function)(static_cast<const T&>(message));
            else
                (target->*function)();
        } else if constexpr (std::is_invocable_v<Function, const T&>) {
            function(static_cast<const T&>(message));
        } else {
            function();
        }
    }

    template <class T, class Function>
    static void CallLambda(const MessageCallback& callback, const IMessage& message)
    {
        auto& function = *static_cast<Function*>(callback.Data);
        if constexpr (std::is_invocable_v<Function&, const T&>)
            function(static_cast<const T&>(message));
        else
            function();
    }
};

} // namespace Zavrinto::Core
