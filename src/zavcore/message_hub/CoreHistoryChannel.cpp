/*
 * Records a copy of each message by type before delivering it, and replays a type's record to a
 * single callback.
 */
#include "zavcore/message_hub/CoreHistoryChannel.h"

#include "engine/core/Exceptions.h"

namespace Zavrinto::Core {

void CoreHistoryChannel::Deliver(const MessageView& message)
{
    auto& record = _publishedMessages[message.Type];
    if (!record)
        record = std::make_shared<Record>();
    record->push_back(message.Copy(*message.Message));
    CoreDefaultChannel::Deliver(message);
}

void CoreHistoryChannel::ClearHistory()
{
    _publishedMessages.clear();
}

void CoreHistoryChannel::Replay(const MessageCallback& callback)
{
    const auto found = _publishedMessages.find(callback.Type);
    if (found == _publishedMessages.end())
        return;

    // Shares ownership, so a callback that clears the history does not destroy the record under
    // the loop; the replay then runs to its end.
    const std::shared_ptr<Record> record = found->second;
    const std::size_t count = record->size();
    for (std::size_t index = 0; index < count; ++index) {
        callback(*(*record)[index]);
        if (record->size() != count)
            throw Engine::InvalidOperationException("The collection of messages changed during the replay.");
    }
}

} // namespace Zavrinto::Core
