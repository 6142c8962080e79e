#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <google/protobuf/any.pb.h>

#include "game/network/wire/WireFormatError.h"

/// What every message of the schema can do beyond the operations of its generated class.
namespace Zavrinto::Game::Wire {

using Message = google::protobuf::Message;
using MessageType = google::protobuf::Descriptor;

/// The URL that names a type in an Any or a DefinitionReferenceDTO.
std::string TypeUrl(const MessageType& type);

template <class T>
std::string TypeUrl()
{
    return TypeUrl(*T::descriptor());
}

google::protobuf::Any Pack(const Message& message);

/// Replaces the message's content. Throws WireFormatError for bytes that are no valid encoding.
void ParseInto(Message& message, std::string_view bytes);

/// Throws WireFormatError for bytes that are no valid encoding.
template <class T>
T Parse(std::string_view bytes)
{
    T message;
    ParseInto(message, bytes);
    return message;
}

/// The message as a T, or null when it is null or of another type.
template <class T>
const T* As(const Message* message)
{
    return dynamic_cast<const T*>(message);
}

/// A deep copy of a message whose type is not known.
std::unique_ptr<Message> Clone(const Message& message);

/// Whether both have the same type, fields and unknown fields.
bool Equals(const Message& left, const Message& right);

/// One line of JSON for the log. An Any shows as its "@type" and its base64 "@value", so that even one that cannot be
/// unpacked can be printed.
std::string ToString(const Message& message);

} // namespace Zavrinto::Game::Wire
