#pragma once

#include "game/network/wire/WireMessage.h"

namespace Zavrinto::Game {

/// Applies one type of server message to the models, and keeps nothing of it. It throws for a malformed message.
class IProtoHandler {
public:
    virtual ~IProtoHandler() = default;

    virtual const Wire::MessageType& MessageType() const = 0;
    /// Throws std::bad_cast for a message of another type.
    virtual void Handle(const Wire::Message& message) = 0;
};

/// The base of every handler. Most services that handlers call need the gateway, which needs the handlers, so a
/// handler takes them as Inject members.
template <class T>
class BaseProtoHandler : public IProtoHandler {
public:
    const Wire::MessageType& MessageType() const final { return *T::descriptor(); }
    void Handle(const Wire::Message& message) final { Apply(dynamic_cast<const T&>(message)); }

protected:
    virtual void Apply(const T& message) = 0;
};

} // namespace Zavrinto::Game
