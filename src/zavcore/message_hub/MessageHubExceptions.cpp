/*
 * Puts together the message texts of the hub's exceptions, so that a thrower passes only ids,
 * types or a stack trace. The first three are logic errors about the use of channels and
 * subscriptions; the last is a runtime error that carries a subscriber's own failure.
 */
#include "zavcore/message_hub/MessageHubExceptions.h"

#include "engine/core/Format.h"
#include "engine/core/FullTypeName.h"
#include "engine/core/TypeName.h"

namespace Zavrinto::Core {

using namespace Engine;

ChannelDoesNotExistsException::ChannelDoesNotExistsException(int channelId)
    : logic_error(Format("Channel: {0} is not registered yet. Call RegisterChannel(\"{0}\") first!", channelId))
{}

ChannelAlreadyAddedException::ChannelAlreadyAddedException(const std::string& channelId)
    : logic_error(Format("Channel {0} is already added to the messageHub", channelId))
{}

MissingSubscriptionException::MissingSubscriptionException(const std::type_info& subscriberType,
                                                           const std::type_info& eventType)
    : logic_error(
          Format("Instance of {0} is not subscribed to {1}", ShortTypeName(subscriberType), ShortTypeName(eventType)))
{}

// The std::nested_exception base is not named in the initializer list, so its default constructor
// runs and captures std::current_exception(). The typeid of the reference gives the class that was
// really thrown, since std::exception is polymorphic.
SubscriberException::SubscriberException(const std::string& stackTrace, const std::type_info& messageType,
                                         const std::exception& innerException)
    : runtime_error(Format("Published message {0} has thrown an {1} exception.\n Publish call-stack: \n{2}\n\n Inner "
                           "Exception Message: {3}\n",
                           FullTypeName(messageType), FullTypeName(typeid(innerException)), stackTrace,
                           innerException.what()))
{}

} // namespace Zavrinto::Core
