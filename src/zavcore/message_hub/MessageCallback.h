#pragma once

#include "engine/core/Callback.h"
#include "engine/core/TypeName.h"
#include "zavcore/message_hub/IMessage.h"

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
struct MessageCallback {
    /// `function` is a method of `target` or a lambda, and takes the message or nothing.
    template <HubMessage T, class Target, class Function>
    static MessageCallback Of(Target* target, Function function)
    {
        Engine::CallbackKey key{};
        if constexpr (std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>)
            std::memcpy(key.data(), &function, sizeof(Function));
        else
            key = Engine::NextCallbackKey();

        auto call = [target, function = std::move(function)]([[maybe_unused]] const IMessage& message) mutable {
            (void)target;
            if constexpr (std::is_member_function_pointer_v<Function>) {
                if constexpr (std::is_invocable_v<Function, Target*, const T&>)
                    (target->*function)(static_cast<const T&>(message));
                else
                    (target->*function)();
            } else if constexpr (std::is_invocable_v<Function&, const T&>) {
                function(static_cast<const T&>(message));
            } else {
                function();
            }
        };
        return {Engine::TypeIdOf<T>(), key, {target, std::move(call)}};
    }

    bool operator==(const MessageCallback& other) const
    {
        return Type == other.Type && Key == other.Key && Call.OwnerLifetime() == other.Call.OwnerLifetime();
    }

    Engine::TypeId Type = nullptr;
    Engine::CallbackKey Key{};
    Engine::Callback<const IMessage&> Call;
};

} // namespace Zavrinto::Core
