/*
 * Refuses a null subscriber by throwing, and otherwise hands the pointer back so that calls can be
 * chained.
 */
#include "zavcore/message_hub/IMessageChannel.h"

#include "engine/core/Exceptions.h"

namespace Zavrinto::Core {

const Engine::Owner* IMessageChannel::RequireSubscriber(const Engine::Owner* subscriber)
{
    if (!subscriber)
        throw Engine::NotSupportedException("Subscribe static functions to a message is not supported!");
    return subscriber;
}

} // namespace Zavrinto::Core
