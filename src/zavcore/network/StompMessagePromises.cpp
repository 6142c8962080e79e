/*
 * Keeps three separate callback lists for one frame and returns itself from each registration, so
 * that calls can be chained. Each Raise method runs its own list and then clears it, which holds a
 * callback to one run.
 */
#include "zavcore/network/StompMessagePromises.h"

namespace Zavrinto::Core {

IStompMessagePromises& StompMessagePromises::OnSent(Engine::Callback<bool> callback)
{
    _sent.Add(std::move(callback));
    return *this;
}

IStompMessagePromises& StompMessagePromises::OnSuccess(Engine::Callback<const IStompMessage&> callback)
{
    _success.Add(std::move(callback));
    return *this;
}

IStompMessagePromises& StompMessagePromises::OnError(Engine::Callback<const IStompMessage&> callback)
{
    _error.Add(std::move(callback));
    return *this;
}

void StompMessagePromises::RaiseSent(bool wasSent)
{
    _sent.Emit(wasSent);
    _sent.Clear();
}

void StompMessagePromises::RaiseSuccess(const IStompMessage& receipt)
{
    _success.Emit(receipt);
    _success.Clear();
}

void StompMessagePromises::RaiseError(const IStompMessage& error)
{
    _error.Emit(error);
    _error.Clear();
}

} // namespace Zavrinto::Core
