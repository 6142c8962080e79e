#pragma once

#include "engine/core/Signal.h"

#include <memory>

namespace Zavrinto::Core {

class IStompMessage;

/// The callbacks of one sent frame. Each runs at most once; one added after its event never runs.
class IStompMessagePromises {
public:
    virtual ~IStompMessagePromises() = default;

    /// Tells whether the frame could be written.
    virtual IStompMessagePromises& OnSent(Engine::Callback<bool> callback) = 0;
    /// Gets the RECEIPT that answers the frame.
    virtual IStompMessagePromises& OnSuccess(Engine::Callback<const IStompMessage&> callback) = 0;
    /// Gets the ERROR that answers the frame.
    virtual IStompMessagePromises& OnError(Engine::Callback<const IStompMessage&> callback) = 0;
};

using StompPromisesPtr = std::shared_ptr<IStompMessagePromises>;

/// Shared between the sender of a frame and the client, which raises the events.
class StompMessagePromises final : public IStompMessagePromises {
public:
    IStompMessagePromises& OnSent(Engine::Callback<bool> callback) override;
    IStompMessagePromises& OnSuccess(Engine::Callback<const IStompMessage&> callback) override;
    IStompMessagePromises& OnError(Engine::Callback<const IStompMessage&> callback) override;

    void RaiseSent(bool wasSent);
    void RaiseSuccess(const IStompMessage& receipt);
    void RaiseError(const IStompMessage& error);

private:
    Engine::Signal<bool> _sent;
    Engine::Signal<const IStompMessage&> _success;
    Engine::Signal<const IStompMessage&> _error;
};

} // namespace Zavrinto::Core
