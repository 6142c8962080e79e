#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Zavrinto::Core {

struct ChannelDoesNotExistsException : std::logic_error {
    explicit ChannelDoesNotExistsException(int channelId);
};

struct ChannelAlreadyAddedException : std::logic_error {
    explicit ChannelAlreadyAddedException(const std::string& channelId);
};

struct MissingSubscriptionException : std::logic_error {
    MissingSubscriptionException(const std::type_info& subscriberType, const std::type_info& eventType);
};

/// Wraps what a subscriber threw. Make it inside the catch block, so that it keeps that exception as its nested one.
struct SubscriberException : std::runtime_error, std::nested_exception {
    SubscriberException(const std::string& stackTrace, const std::type_info& messageType,
                        const std::exception& innerException);
};

} // namespace Zavrinto::Core
