#include "game/network/wire/WireMessage.h"

#include <utility>

#include <fmt/format.h>
#include <google/protobuf/util/message_differencer.h>

namespace Zavrinto::Game::Wire {

std::string TypeUrl(const MessageType& type)
{
    return "type.googleapis.com/" + type.full_name();
}

google::protobuf::Any Pack(const Message& message)
{
    google::protobuf::Any any;
    any.PackFrom(message);
    return any;
}

void ParseInto(Message& message, std::string_view bytes)
{
    const bool fits = std::in_range<int>(bytes.size());
    if (!fits || !message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
        throw WireFormatError(fmt::format("The {} bytes are not a valid {}.", bytes.size(), message.GetTypeName()));
}

std::unique_ptr<Message> Clone(const Message& message)
{
    std::unique_ptr<Message> copy(message.New());
    copy->CopyFrom(message);
    return copy;
}

bool Equals(const Message& left, const Message& right)
{
    return left.GetDescriptor() == right.GetDescriptor() &&
           google::protobuf::util::MessageDifferencer::Equals(left, right);
}

} // namespace Zavrinto::Game::Wire
